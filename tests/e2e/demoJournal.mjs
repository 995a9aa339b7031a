// The demo's journal on the real program: demo mode switched on, and a traded day opened from the dashboard's
// calendar in the journal view.
import { find, read } from './ui.mjs';

export const shell = 'document.querySelector("[data-testid=app-shell]")';
export const editor = 'document.querySelector(".ProseMirror")';

/** Demo mode, as the demo dialog leaves it: a flag in the page's storage, then a fresh start of the page. */
export async function enterDemo(session) {
  await read(session, "(localStorage.setItem('tavloDemo', '1'), location.reload(), true)");
  await find(session, `${shell} && localStorage.getItem('tavloDemo') === '1'`, 30000);
}

/**
 * Opens the first traded day of the calendar a month back, where the demo has trades, leaving out the dates that
 * `avoid` gives (it is asked once the demo's trades show), and returns the day's date.
 */
export async function openDayFromCalendar(session, avoid = async () => []) {
  await find(session, '(document.querySelector(\'[data-testid="nav-item-dashboard"]\').click(), true)');
  const calendar = 'document.querySelector("[data-testid=month-calendar]")';
  await find(session, `(button(${calendar}, "Mes anterior").click(), true)`, 30000);
  const traded = `[...${calendar}.querySelectorAll('[data-testid^="day-"]')]
    .filter((d) => text(d).includes('trades ·'))`;
  const dates = `${traded}.map((d) => d.dataset.testid.slice('day-'.length))`;
  const days = await find(session, `${traded}.length > 0 && ${dates}`, 60000);
  const avoided = await avoid();
  const index = days.findIndex((day) => !avoided.includes(day));
  if (index < 0) throw new Error('every traded day is left out');
  await read(session, `${traded}[${index}].click()`);
  await find(session, 'document.querySelector(\'[data-testid="main-area"][data-view="journal"]\')');
  await find(session, editor);
  return days[index];
}
