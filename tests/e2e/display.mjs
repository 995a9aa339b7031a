// A private X server for a test that types through X or runs a window manager: tests run side by side, and on a
// shared display they would take each other's keyboard focus and windows.
import { spawn } from 'node:child_process';

/** Starts Xvfb on a free display number; resolves with its DISPLAY value and a stop function. */
export async function privateDisplay() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const ended = new Promise((resolve) => server.once('exit', resolve));
  // Xvfb writes its display number once it takes connections.
  const number = await new Promise((resolve, reject) => {
    let written = '';
    server.stdio[3].on('data', (chunk) => {
      written += chunk;
      if (written.includes('\n')) resolve(written.trim());
    });
    ended.then(() => reject(new Error('Xvfb did not start')));
  });
  return {
    display: `:${number}`,
    stop: async () => {
      server.kill();
      await ended;
    },
  };
}
