// Answers the real GTK file chooser the program opens, from the keyboard through X, as a user would.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
const FAILURE_SHOT = '/tmp/tavlo-e2e-chooser-failed.png';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// `env` names the display the program runs on.
const xdotool = (env, ...args) => run('xdotool', args, { env }).then(({ stdout }) => stdout.trim());

// xdotool searches by regular expression.
const exactTitle = (title) => `^${title.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`;

async function findWindow(env, title) {
  return xdotool(env, 'search', '--onlyvisible', '--name', exactTitle(title)).then(
    (ids) => ids.split('\n')[0] || null,
    () => null, // xdotool exits 1 when nothing matches
  );
}

/** Waits for the chooser titled `title` on the display of `env`, types `path` into its location bar and accepts it. */
export async function chooseInFileChooser(env, title, path, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  let window;
  while (!(window = await findWindow(env, title))) {
    if (Date.now() > deadline) throw new Error(`no file chooser titled "${title}"`);
    await sleep(100);
  }
  await xdotool(env, 'windowfocus', '--sync', window);
  // A chooser whose start folder is missing opens on the recent files, where a typed folder is not taken:
  // go to the home folder first.
  await xdotool(env, 'key', '--clearmodifiers', 'alt+Home');
  await xdotool(env, 'key', '--clearmodifiers', 'ctrl+l');
  // The location bar completes as it goes and keys typed meanwhile can get lost: type slowly, and once more when
  // the chooser stays open.
  for (let attempt = 0; attempt < 2; attempt++) {
    await xdotool(env, 'key', '--clearmodifiers', 'ctrl+a');
    await xdotool(env, 'type', '--delay', '100', path);
    if (await accepted(env, title)) return;
  }
  await run('import', ['-display', env.DISPLAY, '-window', 'root', FAILURE_SHOT], { env }).catch(() => {});
  throw new Error(`the file chooser did not take ${path}; the screen is in ${FAILURE_SHOT}`);
}

// The first Return may only close the completion list.
async function accepted(env, title) {
  for (let i = 0; i < 3; i++) {
    await xdotool(env, 'key', 'Return');
    for (let wait = 0; wait < 10; wait++) {
      await sleep(100);
      if (!(await findWindow(env, title))) return true;
    }
  }
  return false;
}
