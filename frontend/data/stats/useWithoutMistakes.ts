import { useSyncExternalStore } from 'react';
import { getWithoutMistakes, subscribeWithoutMistakes } from './perfectMode';

export const useWithoutMistakes = (): boolean => useSyncExternalStore(subscribeWithoutMistakes, getWithoutMistakes);
