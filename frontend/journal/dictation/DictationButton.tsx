// The note editor's microphone: a first click records, a second one transcribes and types the text at the caret.
import { Loader } from '@mantine/core';
import { notifications } from '@mantine/notifications';
import { RichTextEditor } from '@mantine/tiptap';
import { IconMicrophone, IconPlayerStopFilled } from '@tabler/icons-react';
import type { Editor } from '@tiptap/react';
import { useEffect, useRef, useState } from 'react';
import { errorText } from '../../data/format/errorText';
import { getHost } from '../../host/host';
import './dictation.css';
import { startRecording, type StopRecording } from './recorder';
import { transcribe } from './transcribe';
import type { VoiceSettings } from './voiceSettings';
import { useActiveVoiceSettings } from './voiceStore';

export type DictationPhase = 'idle' | 'recording' | 'working';

/** This desktop has no system dictation to hand over to: the only dictation is the one installed from the settings. */
export const INSTALL_HINT = 'Para dictar por voz, instala el dictado de Tavlo en Ajustes > Dictado por voz.';
const HINTS: Record<DictationPhase, string> = {
  idle: 'Dictar por voz: pulsa, habla y vuelve a pulsar para escribirlo',
  recording: 'Grabando: pulsa otra vez para terminar y escribir el texto',
  working: 'Transcribiendo…',
};
const VOICE_TYPING_DELAY_MS = 120;

const showFailure = (title: string, error: unknown) =>
  notifications.show({ color: 'red', title, message: errorText(error) });

interface Recording {
  stop: StopRecording;
  /** The settings the recording started with: a change meanwhile does not strand it. */
  settings: VoiceSettings;
}

export interface DictationButtonProps {
  editor: Editor | null;
  onText?: (text: string) => void;
}

export function DictationButton({ editor, onText }: DictationButtonProps) {
  const settings = useActiveVoiceSettings();
  const [phase, setPhase] = useState<DictationPhase>('idle');
  const recording = useRef<Recording | null>(null);
  const opening = useRef(false);
  const mounted = useRef(true);
  const latest = useRef({ editor, onText, settings });
  latest.current = { editor, onText, settings };

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      // Never leave the microphone open behind a button that is gone; its audio is dropped.
      const left = recording.current;
      recording.current = null;
      void left?.stop().catch(() => undefined);
    };
  }, []);

  const handOver = () => {
    latest.current.editor?.commands.focus();
    setTimeout(() => {
      getHost()
        .commands.voiceTyping()
        .catch(() => showFailure('No se pudo abrir el dictado', INSTALL_HINT));
    }, VOICE_TYPING_DELAY_MS);
  };

  const record = async (withSettings: VoiceSettings) => {
    opening.current = true;
    try {
      const stop = await startRecording();
      if (!mounted.current) {
        void stop().catch(() => undefined);
        return;
      }
      recording.current = { stop, settings: withSettings };
      setPhase('recording');
    } catch (error) {
      showFailure('No se pudo usar el micrófono', error);
    } finally {
      opening.current = false;
    }
  };

  const finish = async () => {
    const current = recording.current;
    recording.current = null;
    if (!current) {
      setPhase('idle');
      return;
    }
    setPhase('working');
    try {
      const text = await transcribe(await current.stop(), current.settings);
      if (!mounted.current) return;
      setPhase('idle');
      if (text === '') {
        notifications.show({
          color: 'orange',
          title: 'No se ha entendido nada',
          message: 'Prueba a hablar un poco más cerca del micrófono.',
        });
        return;
      }
      latest.current.editor
        ?.chain()
        .focus()
        .insertContent({ type: 'text', text: `${text} ` })
        .run();
      latest.current.onText?.(text);
    } catch (error) {
      if (!mounted.current) return;
      setPhase('idle');
      showFailure('No se pudo transcribir', error);
    }
  };

  const click = () => {
    if (phase === 'working' || opening.current) return;
    if (phase === 'recording') return void finish();
    if (!settings) return handOver();
    void record(settings);
  };

  const hint = settings || phase !== 'idle' ? HINTS[phase] : INSTALL_HINT;
  return (
    <RichTextEditor.Control
      aria-label="Dictar por voz"
      title={hint}
      active={phase === 'recording'}
      className={phase === 'recording' ? 'tavlo-dictation-recording' : undefined}
      c={phase === 'recording' ? 'red.5' : undefined}
      onClick={click}
    >
      {phase === 'recording' ? (
        <IconPlayerStopFilled size={15} />
      ) : phase === 'working' ? (
        <Loader size={14} />
      ) : (
        <IconMicrophone size={16} stroke={1.6} />
      )}
    </RichTextEditor.Control>
  );
}
