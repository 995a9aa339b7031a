// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { notifications } from '@mantine/notifications';
import { RichTextEditor } from '@mantine/tiptap';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { useEditor } from '@tiptap/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { stubEditorLayout } from '../../testing/jsdomLayout';
import { noteExtensions } from '../editor/noteExtensions';
import { DictationButton, INSTALL_HINT } from './DictationButton';
import type { VoiceSettings } from './voiceSettings';
import { notifyVoiceChanged } from './voiceStore';
import { installNodeHost } from '../../testing/testHost';

/** Each host step waits for the test to settle it, so every phase can be looked at. */
const deferred = <T,>() => {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => ((resolve = ok), (reject = fail)));
  return { promise, resolve, reject };
};

const fakes = vi.hoisted(() => ({
  settings: [] as ReturnType<typeof deferredType>[],
  microphone: [] as ReturnType<typeof deferredType>[],
  stops: 0,
  transcriptions: [] as { wav: Uint8Array; settings: unknown; reply: ReturnType<typeof deferredType> }[],
  voiceTyping: vi.fn(() => Promise.reject('Windows no ha aceptado el atajo de dictado')),
}));
// Only for the type of the fakes above (hoisted code cannot see module scope).
function deferredType() {
  return deferred<unknown>();
}

vi.mock('./voiceSettings', async (original) => ({
  ...(await original<typeof import('./voiceSettings')>()),
  activeVoiceSettings: () => {
    const answer = deferred<unknown>();
    fakes.settings.push(answer);
    return answer.promise;
  },
}));
vi.mock('./recorder', () => ({
  startRecording: () => {
    const opened = deferred<unknown>();
    fakes.microphone.push(opened);
    return opened.promise;
  },
}));
vi.mock('./transcribe', () => ({
  transcribe: (wav: Uint8Array, settings: unknown) => {
    const reply = deferred<unknown>();
    fakes.transcriptions.push({ wav, settings, reply });
    return reply.promise;
  },
}));

const SETTINGS: VoiceSettings = { model: 'small', language: 'es', glossary: [] };
const WAV = new Uint8Array([1, 2]);
let editorText: () => string;
const onText = vi.fn();

function Harness() {
  const editor = useEditor({ extensions: noteExtensions(''), content: '<p>Nota:</p>' });
  editorText = () => editor?.getText() ?? '';
  return (
    <RichTextEditor editor={editor}>
      <RichTextEditor.Toolbar>
        <DictationButton editor={editor} onText={onText} />
      </RichTextEditor.Toolbar>
      <RichTextEditor.Content />
    </RichTextEditor>
  );
}

const button = () => screen.getByRole('button', { name: 'Dictar por voz' });
const hint = () => button().getAttribute('title');
const click = () => act(() => fireEvent.click(button()));
const settle = async (answer: { resolve: (value: never) => void }, value: unknown) =>
  act(async () => answer.resolve(value as never));

async function show(settings: VoiceSettings | null) {
  const view = render(
    <MantineProvider>
      <Harness />
    </MantineProvider>,
  );
  await waitFor(() => expect(fakes.settings).toHaveLength(1));
  await settle(fakes.settings[0]!, settings);
  return view;
}

/** Click to record, open the microphone, click to stop. */
async function recordAndStop() {
  click();
  await waitFor(() => expect(fakes.microphone.length).toBeGreaterThan(0));
  await settle(fakes.microphone.at(-1)!, async () => ((fakes.stops += 1), WAV));
  expect(hint()).toBe('Grabando: pulsa otra vez para terminar y escribir el texto');
  click();
  await waitFor(() => expect(fakes.transcriptions.length).toBeGreaterThan(0));
  return fakes.transcriptions.at(-1)!;
}

beforeAll(stubEditorLayout);
beforeEach(() => {
  installNodeHost().commands.voiceTyping = fakes.voiceTyping;
  fakes.settings = [];
  fakes.microphone = [];
  fakes.transcriptions = [];
  fakes.stops = 0;
});
afterEach(() => {
  cleanup();
  vi.clearAllMocks();
  vi.restoreAllMocks();
});

describe('DictationButton', () => {
  it('records, transcribes and types each dictation at the caret followed by a space', async () => {
    await show(SETTINGS);
    expect(hint()).toBe('Dictar por voz: pulsa, habla y vuelve a pulsar para escribirlo');

    const first = await recordAndStop();
    expect(first).toMatchObject({ wav: WAV, settings: SETTINGS });
    expect(hint()).toBe('Transcribiendo…');
    click(); // ignored while working
    expect(fakes.microphone).toHaveLength(1);
    await settle(first.reply, 'entrada en el VWAP');
    expect(hint()).toBe('Dictar por voz: pulsa, habla y vuelve a pulsar para escribirlo');

    const second = await recordAndStop();
    await settle(second.reply, 'sin dudas');
    // The caret starts at the beginning of the note and moves on with each insertion.
    expect(editorText()).toBe('entrada en el VWAP sin dudas Nota:');
    expect(onText.mock.calls).toEqual([['entrada en el VWAP'], ['sin dudas']]);
    expect(fakes.stops).toBe(2);
  });

  it.each([
    [
      'the microphone is refused',
      'microphone',
      { title: 'No se pudo usar el micrófono', color: 'red', message: 'NotAllowedError' },
    ],
    [
      'the transcription fails',
      'transcription',
      { title: 'No se pudo transcribir', color: 'red', message: 'no hay grabación' },
    ],
    ['nothing was understood', 'empty', { title: 'No se ha entendido nada', color: 'orange' }],
  ])('goes back to idle and inserts nothing when %s', async (_, step, notice) => {
    const shown = vi.spyOn(notifications, 'show');
    await show(SETTINGS);
    click();
    await waitFor(() => expect(fakes.microphone).toHaveLength(1));
    if (step === 'microphone') {
      await act(async () => fakes.microphone[0]!.reject(new Error('NotAllowedError')));
    } else {
      await settle(fakes.microphone[0]!, async () => WAV);
      click();
      await waitFor(() => expect(fakes.transcriptions).toHaveLength(1));
      const { reply } = fakes.transcriptions[0]!;
      await act(async () => (step === 'empty' ? reply.resolve('') : reply.reject('no hay grabación')));
    }
    expect(shown).toHaveBeenCalledWith(expect.objectContaining(notice));
    expect(hint()).toBe('Dictar por voz: pulsa, habla y vuelve a pulsar para escribirlo');
    expect(editorText()).toBe('Nota:');
    expect(onText).not.toHaveBeenCalled();
  });

  it('hands over to system dictation until an engine and model are known, and says where to install one', async () => {
    const shown = vi.spyOn(notifications, 'show');
    render(
      <MantineProvider>
        <Harness />
      </MantineProvider>,
    );
    expect(hint()).toBe(INSTALL_HINT);
    click();
    await waitFor(() => expect(fakes.voiceTyping).toHaveBeenCalledTimes(1));
    await waitFor(() =>
      expect(shown).toHaveBeenCalledWith(
        expect.objectContaining({ color: 'red', title: 'No se pudo abrir el dictado', message: INSTALL_HINT }),
      ),
    );
    expect(fakes.microphone).toHaveLength(0);
  });

  it('looks again on every settings change: a model installed records, a model removed hands over', async () => {
    await show(null);
    expect(hint()).toBe(INSTALL_HINT);
    act(() => notifyVoiceChanged());
    await settle(fakes.settings[1]!, SETTINGS);
    click();
    await waitFor(() => expect(fakes.microphone).toHaveLength(1));
    await settle(fakes.microphone[0]!, async () => ((fakes.stops += 1), WAV));

    // Taking the model away mid-recording still lets the recording end in a transcription.
    act(() => notifyVoiceChanged());
    await settle(fakes.settings[2]!, null);
    click();
    await waitFor(() => expect(fakes.transcriptions).toHaveLength(1));
    await settle(fakes.transcriptions[0]!.reply, 'hola');
    expect(hint()).toBe(INSTALL_HINT);
    expect(fakes.voiceTyping).not.toHaveBeenCalled();
  });

  it('releases the microphone when it goes away while recording', async () => {
    const view = await show(SETTINGS);
    click();
    await settle(fakes.microphone[0]!, async () => ((fakes.stops += 1), WAV));
    view.unmount();
    expect(fakes.stops).toBe(1);
    expect(fakes.transcriptions).toHaveLength(0);
  });
});
