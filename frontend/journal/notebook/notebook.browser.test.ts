import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { servedSuite } from '../../testing/browserSuite';
import { openDb } from '../../data/db/db';
import { createFakeHost, type FakeHost } from '../../testing/fakeHost';

const app = servedSuite();

async function openNotebook(page: Page): Promise<void> {
  await page.getByTestId('app-shell').waitFor();
  await page.getByTestId('nav-item-notebook').click();
  await page.getByRole('heading', { name: 'Notebook' }).waitFor();
}

const rowNames = (page: Page) => page.getByTestId('notebook-row').allTextContents();
const entryTitles = (page: Page) => page.getByTestId('page-entry').locator('p:first-child').allTextContents();
const shot = (page: Page, name: string) => page.screenshot({ path: join(tmpdir(), `notebook-${name}.png`) });

describe('the notebook view', () => {
  let host: FakeHost;
  let page: Page;

  beforeAll(async () => {
    host = createFakeHost();
    page = await app.open({ host, width: 1440, height: 900 });
    await openNotebook(page);
  });

  afterAll(() => page.context().close());

  it('starts with the notebook "General" and invites the first page', async () => {
    await expect.poll(() => rowNames(page)).toEqual(['General0']);
    await page.getByText('Sin páginas en esta libreta.').waitFor();
    await page.getByText('Crea tu primera página con "Nueva página".').waitFor();
    await shot(page, 'first-use');
  });

  it('creates a notebook and a page, and keeps what was typed across a reload', async () => {
    await page.getByRole('button', { name: 'Nueva libreta' }).click();
    await page.getByPlaceholder('Nombre de la libreta').fill('  Ideas ');
    await page.getByRole('button', { name: '#5B9BD5' }).click();
    await shot(page, 'dialog');
    await page.getByPlaceholder('Nombre de la libreta').press('Enter');
    await expect.poll(() => rowNames(page)).toEqual(['General0', 'Ideas0']);

    await page.getByRole('button', { name: 'Nueva página' }).click();
    await expect.poll(() => entryTitles(page)).toEqual(['Sin título']);
    await page.getByRole('textbox', { name: 'Título' }).fill('Plan semanal');
    await page.getByRole('textbox', { name: 'Título' }).press('Enter');
    await page.locator('.ProseMirror').click();
    await page.keyboard.type('Esperar al retroceso antes de entrar.');
    await page.keyboard.press('Enter');
    await page.keyboard.type('```js ');
    await page.keyboard.type('const stop = 12;');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await page.getByRole('button', { name: 'Insert table' }).click();
    await page.getByRole('button', { name: 'Insert 3 × 2 table' }).click();
    await page.keyboard.type('Setup');
    await page.getByRole('button', { name: 'Delete table' }).waitFor();
    await expect.poll(() => entryTitles(page)).toEqual(['Plan semanal']);

    const db = await openDb(host.sql, 'sqlite:tavlo.db');
    await expect
      .poll(
        async () =>
          (await db.select<{ content: string | null }>('SELECT content FROM notebook_pages'))[0]?.content ?? '',
      )
      .toContain('Setup');
    const [stored] = await db.select<{ title: string; name: string; color: string; content: string }>(
      'SELECT title, name, color, content FROM notebook_pages JOIN notebooks ON notebooks.id = notebook_id',
    );
    expect(stored).toMatchObject({ title: 'Plan semanal', name: 'Ideas', color: '#5B9BD5' });
    const blocks = JSON.parse(stored!.content).content as Array<{ type: string; attrs?: object }>;
    expect(blocks.map((block) => block.type)).toEqual(['paragraph', 'codeBlock', 'table', 'paragraph']);
    expect(blocks[1]!.attrs).toEqual({ language: 'js' });
    await shot(page, 'page');

    await page.reload();
    await openNotebook(page);
    await expect.poll(() => entryTitles(page)).toEqual(['Plan semanal']);
    await page.getByTestId('page-entry').click();
    await expect
      .poll(() => page.locator('.ProseMirror').innerText())
      .toContain('Esperar al retroceso antes de entrar.');
    expect(await page.getByRole('textbox', { name: 'Título' }).inputValue()).toBe('Plan semanal');
  });

  it('embeds pasted pictures as attachments of the page and turns pasted code into a code block', async () => {
    // At the end of the first line, so the pasted block lands above the earlier one.
    await page.locator('.ProseMirror p').first().click();
    await page.keyboard.press('End');
    await page.locator('.ProseMirror').evaluate((editor) => {
      const paste = (fill: (data: DataTransfer) => void) => {
        const data = new DataTransfer();
        fill(data);
        editor.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
      };
      paste((data) => {
        data.items.add(new File([new Uint8Array([137, 80, 78, 71])], 'captura.png', { type: 'image/png' }));
        data.setData('text/plain', 'no debe pegarse');
      });
      paste((data) => data.setData('text/plain', 'function f() {\n  return 1;\n}'));
    });

    const db = await openDb(host.sql, 'sqlite:tavlo.db');
    const { id, content } = (
      await db.select<{ id: string; content: string }>('SELECT id, content FROM notebook_pages')
    )[0]!;
    await expect
      .poll(async () => (await db.select<{ content: string }>('SELECT content FROM notebook_pages'))[0]!.content, {
        timeout: 5000,
      })
      .toMatch(/"attachment:[0-9a-f-]{36}\.png"/);
    const stored = (await db.select<{ content: string }>('SELECT content FROM notebook_pages'))[0]!.content;
    expect(stored).toContain('function f() {\\n  return 1;\\n}');
    expect(stored).not.toContain('no debe pegarse');
    expect(stored).not.toContain('asset://');
    expect(content).not.toBe(stored);
    expect(await db.select('SELECT scope, ref FROM attachments')).toEqual([{ scope: 'notebook', ref: id }]);
    const blocks = JSON.parse(stored).content as Array<{ type: string; attrs?: Record<string, unknown> }>;
    expect(blocks.filter((block) => block.type === 'codeBlock').map((block) => block.attrs?.language)).toEqual([
      null,
      'js',
    ]);
  });

  it('searches every notebook by title', async () => {
    await page.getByTestId('notebook-row').first().click();
    await page.getByText('Sin páginas en esta libreta.').waitFor();
    await page.getByPlaceholder('Buscar en todas las páginas').fill(' SEMANAL ');
    await page.getByText('RESULTADOS').waitFor();
    await expect.poll(() => entryTitles(page)).toEqual(['Plan semanal']);
    await shot(page, 'search');
    await page.getByPlaceholder('Buscar en todas las páginas').fill('julio');
    await page.getByText('Nada encontrado.').waitFor();
  });

  it('moves a page, asks before deleting, and never deletes the last notebook', async () => {
    const questions: string[] = [];
    const answer = (accept: boolean) =>
      page.once('dialog', (dialog) => {
        questions.push(dialog.message());
        void (accept ? dialog.accept() : dialog.dismiss());
      });
    await page.getByTestId('notebook-row').first().click();
    await page.locator('input[aria-label="Libreta"]').click();
    await page.getByRole('option', { name: 'General' }).click();
    await expect.poll(() => entryTitles(page)).toEqual(['Plan semanal']);
    await expect.poll(() => rowNames(page)).toEqual(['General1', 'Ideas0']);

    answer(false);
    await page.getByRole('button', { name: 'Eliminar página' }).click();
    answer(true);
    await page.getByRole('button', { name: 'Editar libreta' }).last().click();
    await page.getByRole('button', { name: 'Eliminar libreta' }).click();
    await expect.poll(() => rowNames(page)).toEqual(['General1']);
    await expect(entryTitles(page)).resolves.toEqual(['Plan semanal']);

    await page.getByRole('button', { name: 'Editar libreta' }).click();
    await page.getByRole('button', { name: 'Eliminar libreta' }).click();
    await page.getByText('Crea otra antes de eliminar esta.').waitFor();
    await shot(page, 'last-notebook');
    expect(questions).toEqual(['¿Eliminar "Plan semanal"? No se puede deshacer.', '¿Eliminar la libreta "Ideas"?']);

    const db = await openDb(host.sql, 'sqlite:tavlo.db');
    expect(await db.select('SELECT name FROM notebooks')).toEqual([{ name: 'General' }]);
    expect(await db.select('SELECT title FROM notebook_pages')).toEqual([{ title: 'Plan semanal' }]);
  });
});

describe('pages stored before the view opens', () => {
  let host: FakeHost;
  let page: Page;
  const paragraph = (text: string) => ({ type: 'paragraph', content: [{ type: 'text', text }] });
  const storedContent = async (id: string) => {
    const db = await openDb(host.sql, 'sqlite:tavlo.db');
    return (await db.select<{ content: string }>('SELECT content FROM notebook_pages WHERE id = $1', [id]))[0]!.content;
  };

  beforeAll(async () => {
    host = createFakeHost();
    page = await app.open({ host, width: 1440, height: 900 });
    const db = await openDb(host.sql, 'sqlite:tavlo.db');
    await db.execute("INSERT INTO notebooks (id, name, color, created_at) VALUES ('nb', 'Ideas', '#5B9BD5', 1)");
    await db.execute(
      'INSERT INTO notebook_pages (id, notebook_id, title, content, created_at, updated_at) ' +
        "VALUES ('loose', 'nb', 'Suelta', 'Entrar tras el retroceso', 1, 2), ('shots', 'nb', 'Capturas', $1, 1, 1)",
      [JSON.stringify({ type: 'doc', content: [paragraph('uno'), paragraph('dos')] })],
    );
    await openNotebook(page);
  });

  afterAll(() => page.context().close());

  it('opens a page whose stored text is not a document with that text, and typing keeps it', async () => {
    await page.getByTestId('page-entry').filter({ hasText: 'Suelta' }).click();
    const editor = page.locator('.ProseMirror');
    await expect.poll(() => editor.innerText()).toBe('Entrar tras el retroceso');

    await editor.click();
    await page.keyboard.press('ControlOrMeta+End');
    await page.keyboard.type(' al VWAP');
    await expect
      .poll(() => storedContent('loose'), { timeout: 5000 })
      .toBe(JSON.stringify({ type: 'doc', content: [paragraph('Entrar tras el retroceso al VWAP')] }));
  });

  it('embeds the pictures of one drop at the cursor, in the order they were dropped', async () => {
    await page.getByTestId('page-entry').filter({ hasText: 'Capturas' }).click();
    await expect.poll(() => page.locator('.ProseMirror').innerText()).toBe('uno\n\ndos');
    await page.locator('.ProseMirror p').last().click();
    await page.keyboard.press('End');
    // Dropped over the first line: the pictures still go to the cursor.
    await page
      .locator('.ProseMirror p')
      .first()
      .evaluate((line) => {
        const data = new DataTransfer();
        for (const type of ['image/png', 'image/jpeg', 'image/webp']) {
          data.items.add(new File([new Uint8Array([1, 2, 3])], 'captura', { type }));
        }
        const { left, top } = line.getBoundingClientRect();
        const at = { clientX: left + 5, clientY: top + 5 };
        line.dispatchEvent(new DragEvent('drop', { dataTransfer: data, ...at, bubbles: true, cancelable: true }));
      });
    // Each picture by the extension of its stored file, which follows its type.
    const blocks = async () => {
      const stored = JSON.parse(await storedContent('shots')) as {
        content: Array<{ type: string; attrs?: { src: string } }>;
      };
      return stored.content.map((block) => block.attrs?.src.replace(/^attachment:[0-9a-f-]{36}\./, '') ?? block.type);
    };
    await expect.poll(blocks, { timeout: 5000 }).toEqual(['paragraph', 'paragraph', 'png', 'jpg', 'webp', 'paragraph']);
  });
});
