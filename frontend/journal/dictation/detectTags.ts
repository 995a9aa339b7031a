// Finds the journal's tags that a dictated text names, with the spoken value of number tags. Everything is
// compared on a normalised text: lower case, no accents, most punctuation turned into spaces.
import type { Note, Tag, TagGroup } from '../../data/journal/types';
import { synonymsFor } from './tagSynonyms';

export interface DetectedTag {
  tag: Tag;
  /** The number read, for number tags only. */
  value?: number;
}

export interface TagDetection {
  tagIds: number[];
  tagValues: Record<number, number>;
  added: DetectedTag[];
}

/** Spanish phrases that also stand for an English term, sought anywhere in the normalised text. */
export const phraseExpansions: readonly { pattern: RegExp; term: string }[] = [
  { pattern: /perfil(?:es)? del? volumen/g, term: 'volume profile' },
  { pattern: /area de valor/g, term: 'value area' },
  { pattern: /punto de control/g, term: 'point of control' },
  { pattern: /nodos? de bajo volumen/g, term: 'low volume node' },
  { pattern: /nodos? de alto volumen/g, term: 'high volume node' },
];

const NEGATION_WORDS = ['no', 'sin', 'ningun', 'ninguna', 'nada de', 'falto', 'falta', 'faltaba', 'tampoco'];

/** A window that ends in a negation, a space and at most two more words, each followed by spaces. */
export const negationPattern = new RegExp(`(?<![a-z0-9])(?:${NEGATION_WORDS.join('|')}) +(?:[^ ]+ +){0,2}$`);

export const numberWords: ReadonlyMap<string, number> = new Map([
  ['cero', 0],
  ['uno', 1],
  ['una', 1],
  ['dos', 2],
  ['tres', 3],
  ['cuatro', 4],
  ['cinco', 5],
  ['seis', 6],
  ['siete', 7],
  ['ocho', 8],
  ['nueve', 9],
  ['diez', 10],
  ['once', 11],
  ['doce', 12],
  ['trece', 13],
  ['catorce', 14],
  ['quince', 15],
  ['veinte', 20],
  ['treinta', 30],
  ['cuarenta', 40],
  ['cincuenta', 50],
  ['cien', 100],
]);

// Words people say between a mention and its number ("riesgo de dos", "contratos: 3").
const FILLER_WORDS = [
  'de',
  'del',
  'en',
  'a',
  'al',
  'es',
  'era',
  'fue',
  'fueron',
  '=',
  ':',
  'of',
  'con',
  'un',
  'una',
  'sobre',
  'unos',
  'unas',
  'aprox',
  'aproximadamente',
  'mas o menos',
];

// Backtracking over the greedy filler run yields the longest run after which a token can still be read.
const NUMBER_AFTER_MENTION = new RegExp(
  `^ *(?:(?:${FILLER_WORDS.join('|')}) +)*(menos +|-)?(?:([0-9]+(?:[.,][0-9]+)?)|([a-z]+))`,
);

const WINDOW = 40;
const MIN_PHRASE_LENGTH = 2;

const COMBINING_MARKS = /[\u0300-\u036f]/g;
const NOT_KEPT = /[^\p{L}\p{N}&+#.,:=/-]+/gu;
const WORD_CHAR = /[\p{L}\p{N}]/u;

export function normalizeSpeech(text: string): string {
  return text.normalize('NFD').replace(COMBINING_MARKS, '').toLowerCase().replace(NOT_KEPT, ' ').trim();
}

/** The normalised text with the English term added after each Spanish phrase that stands for one. */
function prepareText(text: string): string {
  let prepared = normalizeSpeech(text);
  for (const { pattern, term } of phraseExpansions) {
    prepared = prepared.replace(pattern, (phrase) => `${phrase} ${term}`);
  }
  return prepared;
}

const PARENTHESISED = /\s*\([^)]*\)\s*/g;

/** Name, name without its parenthesised parts, aliases and built-in synonyms; normalised, longest first. */
export function tagPhrases(tag: Tag): string[] {
  const aliases = (tag.aliases ?? '')
    .split(',')
    .map((alias) => alias.trim())
    .filter((alias) => alias !== '');
  const raw = [tag.name, tag.name.replace(PARENTHESISED, ' ').trim(), ...aliases, ...synonymsFor(tag.name)];
  const phrases = [...new Set(raw.map(normalizeSpeech).filter((phrase) => phrase.length >= MIN_PHRASE_LENGTH))];
  return phrases.sort((a, b) => b.length - a.length);
}

function isWordCharBefore(text: string, index: number): boolean {
  if (index <= 0) return false;
  const code = text.charCodeAt(index - 1);
  const isLowSurrogate = code >= 0xdc00 && code <= 0xdfff && index >= 2;
  return WORD_CHAR.test(String.fromCodePoint(text.codePointAt(isLowSurrogate ? index - 2 : index - 1)!));
}

function isWordCharAt(text: string, index: number): boolean {
  return index < text.length && WORD_CHAR.test(String.fromCodePoint(text.codePointAt(index)!));
}

function isNegated(text: string, start: number): boolean {
  return negationPattern.test(text.slice(Math.max(0, start - WINDOW), start));
}

/** Position just after the first whole-word, non-negated occurrence of the phrase, or -1. */
export function findPhrase(text: string, phrase: string): number {
  if (phrase === '') return -1;
  let from = 0;
  for (;;) {
    const start = text.indexOf(phrase, from);
    if (start < 0) return -1;
    const end = start + phrase.length;
    if (isWordCharBefore(text, start) || isWordCharAt(text, end)) {
      from = start + 1;
      continue;
    }
    if (!isNegated(text, start)) return end;
    from = end;
  }
}

/** The number said right after a mention: digits or a Spanish number word, after optional fillers and sign. */
export function numberAfter(text: string, position: number): number | undefined {
  const match = NUMBER_AFTER_MENTION.exec(text.slice(position, position + WINDOW));
  if (!match) return undefined;
  const [, sign, digits, word] = match;
  const value =
    digits !== undefined ? Number(digits.replace(',', '.')) : word !== undefined ? numberWords.get(word) : undefined;
  if (value === undefined) return undefined;
  return sign ? 0 - value : value;
}

interface Candidate {
  tag: Tag;
  phrases: string[];
}

/**
 * Adds the tags that the text names to copies of the note's lists. Longer phrases are served first and one stretch
 * of text names one tag at most; tags already on the note, and a second tag of a single-choice group, are skipped.
 */
export function detectTags(
  text: string,
  tags: readonly Tag[],
  groups: readonly TagGroup[],
  note: Pick<Note, 'tagIds' | 'tagValues'>,
): TagDetection {
  const prepared = prepareText(text);
  const tagIds = [...note.tagIds];
  const tagValues = { ...note.tagValues };
  const added: DetectedTag[] = [];
  const claimed: [number, number][] = [];

  const groupById = new Map(groups.map((group) => [group.id, group]));
  const groupOfTag = new Map(tags.map((tag) => [tag.id, tag.group_id]));
  const onNote = new Set(tagIds);
  const groupsOnNote = new Set(tagIds.map((id) => groupOfTag.get(id)));

  const candidates: Candidate[] = tags
    .filter((tag) => tag.group_id === null || groupById.has(tag.group_id))
    .map((tag) => ({ tag, phrases: tagPhrases(tag) }))
    .sort((a, b) => (b.phrases[0]?.length ?? 0) - (a.phrases[0]?.length ?? 0));

  for (const { tag, phrases } of candidates) {
    if (onNote.has(tag.id)) continue;
    const group = tag.group_id === null ? undefined : groupById.get(tag.group_id);
    if (group?.single && groupsOnNote.has(group.id)) continue;
    for (const phrase of phrases) {
      const end = findPhrase(prepared, phrase);
      if (end < 0) continue;
      const start = end - phrase.length;
      if (claimed.some(([from, to]) => start < to && from < end)) continue;
      const value = tag.kind === 'number' ? numberAfter(prepared, end) : undefined;
      if (tag.kind === 'number' && value === undefined) continue;

      tagIds.push(tag.id);
      onNote.add(tag.id);
      groupsOnNote.add(tag.group_id);
      claimed.push([start, end]);
      if (value === undefined) {
        added.push({ tag });
      } else {
        tagValues[tag.id] = value;
        added.push({ tag, value });
      }
      break;
    }
  }
  return { tagIds, tagValues, added };
}
