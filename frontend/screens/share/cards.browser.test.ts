// Every share card at full size in Chromium: nothing spills out of the frame or is cut with an ellipsis, the figures
// read as they should, and the capture is a 1080 x 1920 PNG. The PNGs are left in /tmp/share-cards to look at.
import { mkdirSync, writeFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import { entrySuite } from '../../testing/browserSuite';

const OUT = '/tmp/share-cards';
const entry = entrySuite('screens/share/cards.browser.entry.tsx');
let page: Page;

beforeAll(async () => {
  page = await entry.open({ width: 1080, height: 1920 });
  await page.getByTestId('account-hidden').waitFor();
  await page.evaluate(() => document.fonts.ready);
  mkdirSync(OUT, { recursive: true });
}, 120_000);

/** Texts of the card's elements that lie outside the frame or are cut short. */
function faultsOf(name: string) {
  return page.evaluate((testId) => {
    const card = document.querySelector<HTMLElement>(`[data-testid="${testId}"] [data-share-card]`)!;
    const frame = card.getBoundingClientRect();
    const faults: string[] = [];
    for (const element of card.querySelectorAll<HTMLElement>('*')) {
      const box = element.getBoundingClientRect();
      if (box.width === 0 && box.height === 0) continue;
      const label = (element.textContent || element.tagName).slice(0, 40);
      if (
        box.left < frame.left - 0.5 ||
        box.right > frame.right + 0.5 ||
        box.top < frame.top - 0.5 ||
        box.bottom > frame.bottom + 0.5
      ) {
        faults.push(`outside: ${label}`);
      }
      if (
        element.scrollWidth > element.clientWidth + 1 &&
        getComputedStyle(element).overflow === 'hidden' &&
        element !== card
      ) {
        faults.push(`cut: ${label}`);
      }
    }
    return { faults, text: card.innerText };
  }, name);
}

describe('share cards', () => {
  it.each([
    ['day', ['−$1235', '+$1251', 'y 2 más', 'MODO PERFECTO · HIPOTÉTICO', 'Lunes 3 de marzo', '38%', 'FOMO', 'ATR 35']],
    ['day-hidden', ['− •••', '+ •••']],
    ['trade', ['+2,50%', '+20,84', '1 h 5 min', '31,25 pts', '—', 'Lunes 3 de marzo · 14:32', 'SHORT']],
    ['period', ['RESULTADO MENSUAL', 'Marzo 2025', 'P&L neto · 20 trades', 'MEDIA G / P']],
    ['period-trend', ['evolución (media por día, mínimo y máximo)', 'mín ']],
    ['month', ['L\nM\nX\nJ\nV\nS\nD', 'RACHA MÁX.', '−$1235', '+$1251', 'DÍAS VERDES']],
    ['month-hidden', ['▲', '▼', '•']],
    ['account', ['$51.000', '+$1000', 'Umbral $48.000,00', '60 %', 'Objetivo $53.000,00', '$3000,00']],
    ['account-hidden', ['Umbral •••', 'Objetivo •••', '60 %', 'Payout 1']],
  ])('the %s card fits its frame and reads right', async (name, texts) => {
    await page.getByTestId(name).screenshot({ path: `${OUT}/${name}.png` });
    const { faults, text } = await faultsOf(name);
    expect(faults).toEqual([]);
    for (const expected of texts) expect(text).toContain(expected);
  });

  it('hides every amount of the hidden cards', async () => {
    for (const name of ['day-hidden', 'month-hidden', 'account-hidden']) {
      expect((await faultsOf(name)).text).not.toMatch(/\$/);
    }
  });

  it('captures a card as a 1080 x 1920 PNG', async () => {
    const bytes = Buffer.from(await page.evaluate(() => window.capturePng('trade')));
    writeFileSync(`${OUT}/trade-capture.png`, bytes);
    expect(bytes.subarray(1, 4).toString()).toBe('PNG');
    expect([bytes.readUInt32BE(16), bytes.readUInt32BE(20)]).toEqual([1080, 1920]);
  });
});
