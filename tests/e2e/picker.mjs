// Answers the real GTK file chooser the program opens, from the keyboard through X, as a user would.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const xdotool = (...args) => run('xdotool', args).then(({ stdout }) => stdout.trim());

// xdotool searches by regular expression.
const exactTitle = (title) => `^${title.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`;

async function findWindow(title) {
  return xdotool('search', '--onlyvisible', '--name', exactTitle(title)).then(
    (ids) => ids.split('\n')[0] || null,
    () => null, // xdotool exits 1 when nothing matches
  );
}

/** Waits for the chooser titled `title`, types `path` into its location bar and accepts it. */
export async function chooseInFileChooser(title, path, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  let window;
  while (!(window = await findWindow(title))) {
    if (Date.now() > deadline) throw new Error(`no file chooser titled "${title}"`);
    await sleep(100);
  }
  await xdotool('windowfocus', '--sync', window);
  // A chooser whose start folder is missing opens on the recent files, where a typed folder is not taken:
  // go to the home folder first.
  await xdotool('key', '--clearmodifiers', 'alt+Home');
  await xdotool('key', '--clearmodifiers', 'ctrl+l');
  // The location bar completes as it goes; typed too fast, keys get lost while it does.
  await xdotool('type', '--delay', '100', path);
  // The first Return may only close the completion list.
  for (let i = 0; i < 4; i++) {
    await xdotool('key', 'Return');
    for (let wait = 0; wait < 10; wait++) {
      await sleep(100);
      if (!(await findWindow(title))) return;
    }
  }
  throw new Error(`the file chooser did not take ${path}`);
}
