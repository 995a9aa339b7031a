// A private PulseAudio server for one test: a null sink as the speaker and a virtual source that hears it as the
// default microphone, so a sound played into the speaker reaches whatever records the microphone.
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const SPEAKER = 'tavlo_speaker';
const MICROPHONE = 'tavlo_microphone';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function privatePulse(timeoutMs = 15000) {
  const root = mkdtempSync(join(tmpdir(), 'tavlo-e2e-pulse-'));
  const socket = join(root, 'native');
  // Clients find the server by its socket alone; the server keeps its runtime and state files in `root`.
  const env = { PULSE_SERVER: `unix:${socket}` };
  const serverEnv = { ...process.env, HOME: root, XDG_RUNTIME_DIR: root, PULSE_RUNTIME_PATH: root };
  const server = spawn(
    'pulseaudio',
    [
      '--daemonize=no', '-n', '--exit-idle-time=-1', '--use-pid-file=no', '--disallow-exit',
      '-L', `module-native-protocol-unix socket=${socket} auth-anonymous=1`,
      '-L', `module-null-sink sink_name=${SPEAKER}`,
      '-L', `module-virtual-source source_name=${MICROPHONE} master=${SPEAKER}.monitor`,
    ],
    { env: serverEnv, stdio: 'ignore' },
  );
  const clientEnv = { ...process.env, ...env };
  const pactl = (...args) => spawnSync('pactl', args, { env: clientEnv, encoding: 'utf8' });

  const stop = async () => {
    if (server.exitCode === null) {
      server.kill();
      await new Promise((r) => server.once('exit', r));
    }
    rmSync(root, { recursive: true, force: true });
  };

  const deadline = Date.now() + timeoutMs;
  while (pactl('info').status !== 0) {
    if (server.exitCode !== null || Date.now() > deadline) {
      await stop();
      throw new Error('the private PulseAudio server did not start');
    }
    await sleep(50);
  }
  if (pactl('set-default-source', MICROPHONE).status !== 0) throw new Error('no virtual microphone');

  /** Plays a WAV file into the speaker and resolves once it has been played. */
  const play = (file) =>
    new Promise((resolve, reject) => {
      const player = spawn('paplay', [`--device=${SPEAKER}`, file], { env: clientEnv, stdio: 'ignore' });
      player.once('exit', (code) => (code === 0 ? resolve() : reject(new Error(`paplay exited with ${code}`))));
    });

  return { env, play, stop };
}

/** Speaks `text` in Spanish into a WAV file. */
export function speak(text, file) {
  const run = spawnSync('espeak-ng', ['-v', 'es', '-w', file, text]);
  if (run.status !== 0) throw new Error(`espeak-ng failed: ${run.stderr}`);
}
