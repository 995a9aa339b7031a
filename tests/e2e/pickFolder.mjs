// Answers the host's GTK folder picker the way a user does (needs xdotool and the X display the program runs on).
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
const xdotool = (...args) => run('xdotool', args, { timeout: 20000 });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const exactTitle = (title) => `^${title.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`;

// The visible window titled `title`, or null (xdotool exits 1 when nothing matches).
const findWindow = (title) =>
  xdotool('search', '--onlyvisible', '--name', exactTitle(title)).then(({ stdout }) => stdout.split('\n')[0] || null, () => null);

// Waits for the picker titled `title` and accepts the folder it opened in (its start folder, which must exist).
// Typing a path instead is not reliable: the location field completes it inline, sometimes into a subfolder.
// GTK ignores keys sent to a window, so the picker takes the focus first; another test on the same display may
// take it back before the key lands, hence the retries until the picker has gone.
export async function acceptFolderDialog(title, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  let window;
  while (!(window = await findWindow(title))) {
    if (Date.now() > deadline) throw new Error(`no folder picker titled "${title}"`);
    await sleep(100);
  }
  for (let attempt = 0; attempt < 5; attempt++) {
    await xdotool('windowfocus', '--sync', window);
    await xdotool('key', '--clearmodifiers', 'Return');
    for (let wait = 0; wait < 10; wait++) {
      await sleep(100);
      if (!(await findWindow(title))) return;
    }
  }
  throw new Error(`the folder picker "${title}" did not close`);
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
