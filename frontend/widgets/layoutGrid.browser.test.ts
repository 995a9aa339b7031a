// The views' grid layouts in Chromium: at every width where the kit's grid they replace changes its columns, each
// cell lies where the kit's cell lay, in a narrow window and a wide one (the status cards follow the window).
import { describe, expect, it } from 'vitest';
import { entrySuite } from '../testing/browserSuite';

const entry = entrySuite('widgets/layoutGrid.browser.entry.tsx');

describe('layout grids', () => {
  it.each([1100, 1440])('place their cells as the kit did, in a window %i px wide', async (width) => {
    const page = await entry.open({ width, height: 900 });
    const placements = await page.evaluate(() =>
      [...document.querySelectorAll<HTMLElement>('[data-case]')].map((frame) => {
        // Each cell by its text, relative to its grid's corner, to a tenth of a pixel.
        const cellsOf = (grid: string) => {
          const root = frame.querySelector<HTMLElement>(`[data-grid=${grid}]`)!;
          const corner = root.getBoundingClientRect();
          return [...root.querySelectorAll<HTMLElement>('div')]
            .filter((cell) => cell.textContent?.startsWith('celda') && cell.children.length === 0)
            .map((cell) => {
              const box = cell.getBoundingClientRect();
              const at = (value: number) => Math.round(value * 10) / 10;
              return [at(box.left - corner.left), at(box.top - corner.top), at(box.width)];
            });
        };
        return { frame: frame.dataset.case, kit: cellsOf('kit'), ours: cellsOf('ours') };
      }),
    );
    expect(placements.length).toBeGreaterThan(20);
    for (const { frame, kit, ours } of placements) expect(ours, frame).toEqual(kit);
    await page.close();
  });
});
