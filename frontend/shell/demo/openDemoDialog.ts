/** The page-wide event that opens the demo dialog. */
export const DEMO_OPEN_EVENT = 'tavlo-demo-open';

export function openDemoDialog(): void {
  window.dispatchEvent(new Event(DEMO_OPEN_EVENT));
}
