// Answers the host's GTK folder picker the way a user does (needs xdotool and the X display the program runs on).
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
const xdotool = (...args) => run('xdotool', args, { timeout: 20000 });
const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Waits for the picker titled `title` and accepts the folder it opened in (its start folder, which must exist).
// Typing a path instead is not reliable: the location field completes it inline, sometimes into a subfolder.
export async function acceptFolderDialog(title) {
  const { stdout } = await xdotool('search', '--sync', '--onlyvisible', '--name', `^${escapeRegExp(title)}$`);
  const window = stdout.trim().split('\n')[0];
  await xdotool('windowfocus', '--sync', window);
  await xdotool('key', '--clearmodifiers', 'Return');
}

let picks = 0;

// Opens the folder picker from the page through the raw command, starting in `folder`, and accepts it: the host
// then grants the folder with its subfolders in the persisted scope. Resolves with `{ value }` (the path the host
// replied) or `{ error }`.
export async function pickFolder(session, folder) {
  const title = `tavlo-e2e-pick-${++picks}`;
  await session.execute(`
    const [title, defaultPath] = arguments;
    window.__picked = undefined;
    window.__TAVLO_IPC__.invoke("plugin:dialog|open", { directory: true, title, defaultPath })
      .then((value) => { window.__picked = { value }; }, (error) => { window.__picked = { error }; });`,
  [title, folder]);
  await acceptFolderDialog(title);
  return session.waitFor('return window.__picked', 20000);
}
