// The note editor and the photo gallery in Chromium: typing is saved after the pause, a pasted screenshot lands in
// the gallery, and a photo enlarges; with screenshots to look at.
import { describe, expect, it } from 'vitest';
import { entrySuite } from '../../testing/browserSuite';
import { transitionsDone } from '../../testing/chromium';

const entry = entrySuite('journal/editor/noteEditor.browser.entry.tsx');

describe('note editor and gallery', () => {
  it('saves typing, sends a pasted picture to the gallery and enlarges a photo', async () => {
    const page = await entry.open({ width: 1000, height: 900 });
    const editor = page.locator('.ProseMirror');
    await editor.click();
    await page.keyboard.press('ControlOrMeta+End');
    await page.keyboard.type(' antes de las 16:00');
    const saved = page.getByTestId('saved');
    await expect.poll(() => saved.textContent(), { timeout: 3000 }).toContain('antes de las 16:00');

    // A screenshot pasted into the note, as the web view's clipboard delivers it.
    await editor.evaluate((node) => {
      const data = new DataTransfer();
      const chart =
        '<svg xmlns="http://www.w3.org/2000/svg" width="336" height="200"><rect width="336" height="200" fill="#2b3040"/><polyline points="0,40 90,90 180,60 336,170" fill="none" stroke="#fcc419" stroke-width="6"/></svg>';
      data.items.add(new File([chart], 'captura.svg', { type: 'image/svg+xml' }));
      node.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    await expect.poll(() => page.getByPlaceholder('Título (pre-market, entrada…)').count()).toBe(3);
    expect(await saved.textContent()).not.toContain('"image"');
    await page.screenshot({ path: '/tmp/note-editor.png', fullPage: true });

    await page.getByAltText('Pre-market').click();
    await page.getByRole('dialog').getByText('Pre-market').waitFor();
    await transitionsDone(page);
    await page.screenshot({ path: '/tmp/note-editor-photo.png' });
    await page.close();
  });
});
