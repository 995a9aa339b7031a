// Answers the real GTK file chooser the program opens, from the keyboard through X, as a user would.
import { execFile, spawn } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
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

/** Waits for the chooser titled `title` on the display of `env`, enters `path` in its location bar and accepts it. */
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
  // Pasted, not typed: keys typed while the location bar opens its completion list get lost.
  const clipboard = await holdClipboard(env, path);
  try {
    await xdotool(env, 'key', '--clearmodifiers', 'ctrl+v');
    await Promise.race([clipboard.pasted, sleep(5000)]);
    if (await accepted(env, title)) return;
  } finally {
    clipboard.owner.kill();
  }
  const shot = `/tmp/tavlo-e2e-chooser-failed${env.DISPLAY.replace(':', '-')}.png`;
  await run('import', ['-display', env.DISPLAY, '-window', 'root', shot], { env }).catch(() => {});
  throw new Error(`the file chooser did not take ${path}; the screen is in ${shot}`);
}

// xclip serves two requests, then ends: our own read, which shows it owns the clipboard, and the paste.
async function holdClipboard(env, text) {
  const owner = spawn('xclip', ['-quiet', '-loops', '2', '-selection', 'clipboard'], {
    env,
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  const pasted = new Promise((resolve) => owner.once('exit', resolve));
  owner.stdin.end(text);
  for (let i = 0; i < 50; i++) {
    const { stdout } = await run('xclip', ['-o', '-selection', 'clipboard'], { env }).catch(() => ({}));
    if (stdout === text) return { owner, pasted };
    await sleep(100);
  }
  owner.kill();
  throw new Error('could not put the path on the clipboard');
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
