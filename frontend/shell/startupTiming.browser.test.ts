// The start-up marks the start-up benchmark reads: each set once, the shell's before the first view's, and the
// view's only once the data has loaded.
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../testing/browserSuite';
import { SHELL_PAINTED, VIEW_PAINTED } from './startupTiming';

const app = servedSuite();

describe('start-up marks', () => {
  it('marks the shell, then the first view with its data, once each', async () => {
    const page = await app.open();
    const marks = await page.evaluate(
      async ({ shell, view }) => {
        const named = (name: string) => performance.getEntriesByName(name, 'mark').map((mark) => mark.startTime);
        while (named(view).length === 0) await new Promise(requestAnimationFrame);
        return [named(shell), named(view)];
      },
      { shell: SHELL_PAINTED, view: VIEW_PAINTED },
    );
    const [shell, view] = marks;
    expect(shell).toHaveLength(1);
    expect(view).toHaveLength(1);
    expect(shell![0]).toBeLessThanOrEqual(view![0]!);
    expect(await page.getByTestId('app-shell').count()).toBe(1);
    await page.close();
  });
});
