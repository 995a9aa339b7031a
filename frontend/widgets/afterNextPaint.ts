/**
 * Runs `task` once the next frame has been drawn: a frame callback runs before the frame is drawn, a task queued
 * from it runs once it is. Gives the function that cancels it.
 */
export function afterNextPaint(task: () => void): () => void {
  let queued: number | undefined;
  const frame = requestAnimationFrame(() => {
    queued = window.setTimeout(task);
  });
  return () => {
    cancelAnimationFrame(frame);
    window.clearTimeout(queued);
  };
}
