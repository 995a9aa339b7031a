// The comparison's samples: named sets of filters, stored as one list.
import { itemAt } from '../../../data/list/itemAt';
import type { DayRange, Period } from '../periods';
import type { TagMode } from '../tagMatch';

export interface Sample {
  id: string;
  name: string;
  color: string;
  accounts: string[];
  assets: string[];
  period: Period;
  range: DayRange;
  tags: number[];
  tagMode: TagMode;
  perfect: boolean;
}

export const sampleColors = ['#c9a84d', '#339af0', '#20c997', '#f06595', '#9775fa', '#ff922b'] as const;
export const maxSamples = 6;

const ID_CHARS = '0123456789abcdefghijklmnopqrstuvwxyz';

/** Eight random characters from 0-9 and a-z. */
export function randomId(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(8));
  return Array.from(bytes, (byte) => ID_CHARS[byte % ID_CHARS.length]).join('');
}

export function newSample(index: number, overrides: Partial<Sample> = {}): Sample {
  return {
    id: randomId(),
    name: `Muestra ${index + 1}`,
    color: itemAt(sampleColors, index % sampleColors.length),
    accounts: [],
    assets: [],
    period: 'all',
    range: [null, null],
    tags: [],
    tagMode: 'any',
    perfect: false,
    ...overrides,
  };
}

/** The list shown before anything is stored: the same trades as they went and without their mistakes. */
export const defaultSamples = (): Sample[] => [
  newSample(0),
  newSample(1, { perfect: true, name: 'Muestra 2 (modo perfecto)' }),
];

/** The stored list, or the default when nothing usable is stored. */
export const storedSamples = (stored: unknown[] | null): Sample[] =>
  Array.isArray(stored) && stored.length > 0 ? (stored as Sample[]) : defaultSamples();

/** The first colour no sample uses, else the one the count points at. */
export function nextColor(samples: readonly Sample[]): string {
  const used = new Set(samples.map((sample) => sample.color));
  return sampleColors.find((color) => !used.has(color)) ?? itemAt(sampleColors, samples.length % sampleColors.length);
}

export interface SampleList {
  samples: Sample[];
  selected: string;
}

export function addSample(samples: readonly Sample[], selected: string): SampleList {
  if (samples.length >= maxSamples) return { samples: [...samples], selected };
  const added = newSample(samples.length, { color: nextColor(samples) });
  return { samples: [...samples, added], selected: added.id };
}

export function duplicateSample(samples: readonly Sample[], selected: string, source: Sample): SampleList {
  if (samples.length >= maxSamples) return { samples: [...samples], selected };
  const copy: Sample = { ...source, id: randomId(), name: `${source.name} (copia)`, color: nextColor(samples) };
  return { samples: [...samples, copy], selected: copy.id };
}

/** The last sample stays; removing the selected one selects the first other. */
export function removeSample(samples: readonly Sample[], selected: string, id: string): SampleList {
  if (samples.length < 2) return { samples: [...samples], selected };
  const rest = samples.filter((sample) => sample.id !== id);
  return { samples: rest, selected: selected === id ? itemAt(rest, 0).id : selected };
}

/** The selected id when it is still listed, else the first sample's. */
export const shownSelection = (samples: readonly Sample[], selected: string): string =>
  samples.some((sample) => sample.id === selected) ? selected : itemAt(samples, 0).id;

export const patchSample = (samples: readonly Sample[], id: string, patch: Partial<Sample>): Sample[] =>
  samples.map((sample) => (sample.id === id ? { ...sample, ...patch } : sample));

/** The orange badge only when the name does not already say it. */
export const showsPerfectBadge = (sample: Sample): boolean => sample.perfect && !/perfecto/i.test(sample.name);
