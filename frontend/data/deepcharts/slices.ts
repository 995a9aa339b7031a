// Long parses written as generators that pause at checkpoints, so one body of code can run to the end at once or
// in short slices that hand the event loop back: a file of many megabytes must never freeze the page.

/** A piece of work that yields at each checkpoint and returns when it is done. */
export type SlicedWork = Generator<void, void, void>;

/** The time one slice may take before the page gets a turn. */
export const SLICE_BUDGET_MS = 8;

export function runToEnd(work: SlicedWork): void {
  while (!work.next().done);
}

/** A fresh task: unlike a timer, a message is not held back by the browser's clamp on nested timeouts. */
function nextTask(): Promise<void> {
  return new Promise((resolve) => {
    const { port1, port2 } = new MessageChannel();
    port1.onmessage = () => {
      port1.close();
      resolve();
    };
    port2.postMessage(null);
  });
}

/** Runs the work, giving the page a turn whenever a slice has used up its budget. */
export async function runInSlices(work: SlicedWork, budgetMs = SLICE_BUDGET_MS): Promise<void> {
  let sliceStart = performance.now();
  while (!work.next().done) {
    if (performance.now() - sliceStart < budgetMs) continue;
    await nextTask();
    sliceStart = performance.now();
  }
}
