// The settings every dictation button dictates with: one answer for all of them, looked up when the first button
// appears and again after each change of the settings or of the installed models.
import { useSyncExternalStore } from 'react';
import { createListeners } from '../../data/store/listeners';
import { activeVoiceSettings, type VoiceSettings } from './voiceSettings';

let active: VoiceSettings | null = null;
let buttons = 0;
let lookUps = 0;
const listeners = createListeners();

function lookUp(): void {
  const lookUpId = ++lookUps;
  // Only the newest look-up answers: an older one that ends late must not undo a later change.
  const answer = (found: VoiceSettings | null) => {
    if (lookUpId !== lookUps) return;
    active = found;
    listeners.notify();
  };
  activeVoiceSettings().then(answer, () => answer(null));
}

/** After the settings are stored or a model is removed: the buttons look again. */
export const notifyVoiceChanged = (): void => {
  if (buttons > 0) lookUp();
};

function subscribe(listener: () => void): () => void {
  const unsubscribe = listeners.subscribe(listener);
  if (++buttons === 1) lookUp();
  return () => {
    unsubscribe();
    // With no button left the answer may go stale; the next button starts from nothing, as a fresh look-up.
    if (--buttons === 0) active = null;
  };
}

/** The settings to dictate with, or null (no engine, no model, not known yet). */
export const useActiveVoiceSettings = (): VoiceSettings | null => useSyncExternalStore(subscribe, () => active);
