// Answers the host's GTK folder picker the way a user does: typing the folder's path into it (needs xdotool and
// the X display the program runs on).
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
const xdotool = (...args) => run('xdotool', args, { timeout: 20000 });
const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Waits for the picker titled `title`, then chooses `folder`. A picker can open in "Recent", where a typed path
// selects nothing: Alt+Home first moves it to a real folder; Ctrl+L opens the location field.
// `folder` must not be the start of another entry's name in its parent (the field would complete to that one).
export async function answerFolderDialog(title, folder) {
  const { stdout } = await xdotool('search', '--sync', '--onlyvisible', '--name', `^${escapeRegExp(title)}$`);
  const window = stdout.trim().split('\n')[0];
  await xdotool('windowfocus', '--sync', window);
  await xdotool('key', '--clearmodifiers', 'alt+Home');
  await xdotool('key', '--clearmodifiers', 'ctrl+l');
  await xdotool('type', '--delay', '5', folder);
  await xdotool('key', '--clearmodifiers', 'Return');
}

let picks = 0;

// Opens the folder picker from the page through the raw command and picks `folder`: the host then grants it with
// its subfolders in the persisted scope. Resolves with `{ value }` (the path the host replied) or `{ error }`.
export async function pickFolder(session, folder) {
  const title = `tavlo-e2e-pick-${++picks}`;
  await session.execute(`
    const [title] = arguments;
    window.__picked = undefined;
    window.__TAVLO_IPC__.invoke("plugin:dialog|open", { directory: true, title })
      .then((value) => { window.__picked = { value }; }, (error) => { window.__picked = { error }; });`, [title]);
  await answerFolderDialog(title, folder);
  return session.waitFor('return window.__picked', 20000);
}
