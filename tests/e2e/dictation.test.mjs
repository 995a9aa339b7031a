// Dictation on the real program. A phrase spoken into a private PulseAudio microphone is recorded by the day
// note's microphone button and handed to a stand-in engine (a script in whisper/bin that keeps the recording and
// prints a fixed transcript): the text lands in the note and is saved, the tag it names is added, and "Deshacer"
// takes the tag back. Then the settings section installs the engine from the archive beside the program and a
// model from a loopback server, showing the download's progress, and says "Dictado listo".
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { chmodSync, copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';

import { editor, enterDemo, openDayFromCalendar, shell } from './demoJournal.mjs';
import { privateDisplay } from './display.mjs';
import { Session, TAVLO, tempEnv } from './harness.mjs';
import { privatePulse, speak } from './pulse.mjs';
import { click, find, invoke, read, screenshot } from './ui.mjs';

const TRANSCRIPT = 'Hoy era día de noticias y esperé el retroceso al VWAP.';
const TAG = 'Día de noticias';
const SMALL_MODEL = 'ggml-small-q5_1.bin';
const SMALL_MODEL_SHA256 = 'ae85e4a935d7a567bd102fe55afc16bb595bdb618e11b2fc7591bc08120411bb';
const IDLE_HINT = 'Dictar por voz: pulsa, habla y vuelve a pulsar para escribirlo';
const RECORDING_HINT = 'Grabando: pulsa otra vez para terminar y escribir el texto';

const micButton = `button(${editor}.closest(".mantine-RichTextEditor-root"), "Dictar por voz")`;
const pageText = (text) => `document.body.innerText.includes(${JSON.stringify(text)})`;
const whisperFolder = (env) => join(env.XDG_DATA_HOME, 'com.morvenlab.tavlo', 'whisper');

let display;
let pulse;
let session;
const temps = [];

before(async () => {
  display = await privateDisplay();
  pulse = await privatePulse();
});

after(async () => {
  await pulse?.stop();
  await display?.stop();
  for (const temp of temps) await temp.cleanup();
});

function testEnv() {
  const temp = tempEnv();
  temps.push(temp);
  Object.assign(temp.env, pulse.env, { DISPLAY: display.display });
  return temp;
}

/** Starts the program for one test, which stops it when it ends, passed or not. */
async function startProgram(t, env, binary) {
  session = await Session.start(env, binary);
  const started = session;
  t.after(() => started.stop());
  await find(session, shell, 30000);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(check, what, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out: ${what}`);
    await sleep(50);
  }
}

const select = async (query, values) =>
  (await invoke(session, 'plugin:sql|select', { db: 'sqlite:tavlo-demo.db', query, values })).value;

const dayNote = async (day) =>
  (await select("SELECT content FROM notes WHERE scope = 'day' AND ref = $1", [day]))[0]?.content ?? '';

const DAY_TAGS = "FROM note_tags n JOIN tags t ON t.id = n.tag_id WHERE n.scope = 'day'";
const dayTags = async (day) =>
  (await select(`SELECT t.name ${DAY_TAGS} AND n.ref = $1 ORDER BY t.name`, [day])).map((row) => row.name);
const daysTagged = async (tag) =>
  (await select(`SELECT n.ref ${DAY_TAGS} AND t.name = $1`, [tag])).map((row) => row.ref);

/** The 16-bit samples of a mono PCM WAV file written by the page, and its rate. */
function wavSamples(file) {
  const bytes = readFileSync(file);
  assert.equal(bytes.toString('latin1', 0, 4), 'RIFF');
  const samples = new Int16Array(bytes.buffer.slice(bytes.byteOffset + 44, bytes.byteOffset + bytes.length));
  return { rate: bytes.readUInt32LE(24), samples };
}

test('a spoken phrase lands in the day note with the tag it names; "Deshacer" takes the tag back', async (t) => {
  const temp = testEnv();
  const folder = whisperFolder(temp.env);
  const heard = join(folder, 'heard.wav');
  mkdirSync(join(folder, 'bin'), { recursive: true });
  writeFileSync(join(folder, SMALL_MODEL), 'stand-in model');
  // Called as: whisper-cli -m MODEL -f RECORDING ...; the program deletes the recording after the run.
  writeFileSync(join(folder, 'bin', 'whisper-cli'), `#!/bin/sh\ncp "$4" '${heard}'\nprintf '%s\\n' '${TRANSCRIPT}'\n`);
  chmodSync(join(folder, 'bin', 'whisper-cli'), 0o755);
  const phrase = join(temp.root, 'phrase.wav');
  speak(TRANSCRIPT, phrase);

  await startProgram(t, temp.env);
  await enterDemo(session);
  // A day whose note does not carry the tag yet.
  const day = await openDayFromCalendar(session, () => daysTagged(TAG));
  const tagsBefore = await dayTags(day);
  assert.ok(!tagsBefore.includes(TAG));

  await find(session, `${micButton}?.title === ${JSON.stringify(IDLE_HINT)}`);
  await click(session, await find(session, micButton));
  await find(session, `${micButton}.title === ${JSON.stringify(RECORDING_HINT)}`);
  await pulse.play(phrase);
  await screenshot(session, '/tmp/tavlo-e2e-dictation-recording.png');
  await click(session, await find(session, micButton));

  await find(session, `text(${editor}).includes(${JSON.stringify(TRANSCRIPT)})`, 30000);
  await until(async () => (await dayNote(day)).includes(TRANSCRIPT), 'the dictated text is saved');
  const notice = 'document.querySelector(\'[id^="autotag-"]\')';
  await find(session, `${notice} && text(${notice}).includes(${JSON.stringify(TAG)})`);
  assert.deepEqual(await dayTags(day), [...tagsBefore, TAG].sort());
  await screenshot(session, '/tmp/tavlo-e2e-dictation-tagged.png');

  // What the engine was given: the microphone's sound at 16 kHz, not silence.
  const { rate, samples } = wavSamples(heard);
  assert.equal(rate, 16000);
  assert.ok(samples.length >= 16000, `${samples.length} samples`);
  const peak = samples.reduce((max, sample) => Math.max(max, Math.abs(sample)), 0);
  assert.ok(peak > 1000, `the recording holds the spoken phrase (peak ${peak})`);

  await click(session, await find(session, `button(${notice}, "Deshacer")`));
  await find(session, `!${notice}`);
  await until(async () => JSON.stringify(await dayTags(day)) === JSON.stringify(tagsBefore), 'the tags are back');
  assert.ok((await dayNote(day)).includes(TRANSCRIPT));
});

/** The program beside the engine archive, with the small model's built-in digest swapped for `sha256`. */
function programTrusting(sha256, folder) {
  const program = readFileSync(TAVLO);
  const at = program.indexOf(SMALL_MODEL_SHA256);
  assert.ok(at >= 0 && program.indexOf(SMALL_MODEL_SHA256, at + 1) < 0, "the model's digest appears once");
  program.write(sha256, at, 'latin1');
  mkdirSync(folder, { recursive: true });
  const copy = join(folder, 'tavlo');
  writeFileSync(copy, program, { mode: 0o755 });
  copyFileSync(join(dirname(TAVLO), 'whisper-engine.tar.gz'), join(folder, 'whisper-engine.tar.gz'));
  return copy;
}

/** Serves the model's first half at once and the rest once `release` is called. */
async function serveModel(model) {
  let release;
  const released = new Promise((r) => (release = r));
  const server = createServer(async (request, response) => {
    if (request.url !== `/${SMALL_MODEL}`) return response.writeHead(404).end();
    const half = model.length >> 1;
    response.writeHead(200, { 'Content-Length': model.length });
    response.write(model.subarray(0, half));
    await released;
    response.end(model.subarray(half));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return { server, release, base: `http://127.0.0.1:${server.address().port}/` };
}

test('the settings section installs the engine and a model from a loopback server, with progress', async (t) => {
  const temp = testEnv();
  const model = Buffer.alloc(4_000_000);
  for (let i = 0; i < model.length; i++) model[i] = (i * 7919) % 251;
  const sha256 = createHash('sha256').update(model).digest('hex');
  const program = programTrusting(sha256, join(temp.root, 'app'));
  const { server, release, base } = await serveModel(model);
  try {
    await startProgram(t, { ...temp.env, TAVLO_WHISPER_MODEL_BASE: base }, program);
    await click(session, await find(session, 'document.querySelector(\'[data-testid="nav-item-settings"]\')'));
    const label = '[...document.querySelectorAll("p")].find((p) => text(p) === "Rápido")';
    const row = `${label}?.closest(".mantine-Group-root").parentElement`;
    const download = `[...(${row}?.querySelectorAll("button") ?? [])].find((b) => text(b).startsWith("Descargar ("))`;
    await click(session, await find(session, download));

    const folder = whisperFolder(temp.env);
    // The engine comes first; the model's partial file shows that its download is the one under way.
    await until(() => existsSync(join(folder, 'ggml-small-q5_1.part')), 'the model download', 30000);
    const progress = 'Number(document.querySelector("[role=progressbar]")?.getAttribute("aria-valuenow") ?? 0)';
    await find(session, `${progress} > 0 && ${pageText('Descargando… no cierres Tavlo hasta que termine.')}`);
    await read(session, 'document.querySelector("[role=progressbar]").scrollIntoView({ block: "center" })');
    await screenshot(session, '/tmp/tavlo-e2e-dictation-progress.png');
    release();

    await find(session, pageText('Dictado listo'), 30000);
    await find(session, `text(${row}).includes("En uso")`);
    await screenshot(session, '/tmp/tavlo-e2e-dictation-ready.png');
    assert.ok(readFileSync(join(folder, SMALL_MODEL)).equals(model));
    assert.ok(existsSync(join(folder, 'bin', 'whisper-cli')));
    assert.ok(!existsSync(join(folder, 'engine.zip')) && !existsSync(join(folder, 'engine-tmp')));
  } finally {
    release();
    server.close();
  }
});
