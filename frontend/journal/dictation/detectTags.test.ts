import { describe, expect, it } from 'vitest';
import { tag } from '../../testing/fixtures/journalTags';
import type { Note, NoteScope, TagGroup } from '../../data/journal/types';
import { detectTags, findPhrase, normalizeSpeech, numberAfter, tagPhrases } from './detectTags';

const MOOD = 1;
const RISK = 2;
const PLANS = 3;
const groups: TagGroup[] = [
  { id: MOOD, name: 'Mercado', scope: 'both', single: 1 },
  { id: RISK, name: 'Riesgo', scope: 'trade', single: 0 },
  { id: PLANS, name: 'Plan', scope: 'day', single: 0 },
];

// The journal's tags in the provider's order, by name.
const alcista = tag(1, 'Alcista', { group_id: MOOD });
const bajista = tag(2, 'Bajista', { group_id: MOOD });
const contratos = tag(3, 'Contratos', { kind: 'number', aliases: 'lotes' });
const fvg = tag(4, 'FVG');
const ifvg = tag(5, 'IFVG');
const lateral = tag(6, 'Lateral', { group_id: MOOD });
const plan = tag(7, 'Plan', { group_id: PLANS });
const riesgo = tag(8, 'Riesgo', { kind: 'number', group_id: RISK });
const sweepLondres = tag(9, 'Sweep (Londres)');
const tags = [alcista, bajista, contratos, fvg, ifvg, lateral, plan, riesgo, sweepLondres];

const emptyNote = (): Pick<Note, 'tagIds' | 'tagValues'> => ({ tagIds: [], tagValues: {} });
const groupsFor = (scope: NoteScope) => groups.filter((group) => group.scope === 'both' || group.scope === scope);
const detect = (text: string, scope: NoteScope = 'trade', note = emptyNote(), tagList = tags) =>
  detectTags(text, tagList, groupsFor(scope), note);
const addedNames = (text: string, scope: NoteScope = 'trade', note = emptyNote()) =>
  detect(text, scope, note).added.map((entry) => entry.tag.name);

describe('normalizeSpeech', () => {
  it.each([
    ['¡Entré tarde!  Sweep de Londres (BSL) — 2,5R', 'entre tarde sweep de londres bsl 2,5r'],
    ['Año «pingüino» ¿sí?', 'ano pinguino si'],
    ['a_b%c$d\te\n"f" 🚀 g', 'a b c d e f g'],
    ['b&r +1 #2 x.y, a:b = c/d-e', 'b&r +1 #2 x.y, a:b = c/d-e'],
    ['  ', ''],
  ])('%j → %j', (text, expected) => {
    expect(normalizeSpeech(text)).toBe(expected);
  });
});

describe('tagPhrases', () => {
  it.each([
    [tag(1, 'FVG'), ['fair value gap', 'imbalance', 'fvg']],
    [tag(1, 'Sweep (Londres)'), ['sweep londres', 'sweep']],
    [tag(1, 'Plan (A) del día', { aliases: ' Plan A , ,plan a,X' }), ['plan a del dia', 'plan del dia', 'plan a']],
    [tag(1, '$', { aliases: 'x' }), []],
    [tag(1, 'Absorción'), ['absorbiendo', 'absorption', 'absorcion', 'absorbe']],
  ])('%j', (input, expected) => {
    expect(tagPhrases(input)).toEqual(expected);
  });
});

describe('findPhrase', () => {
  it.each([
    ['sin el fvg', -1],
    ['no hubo fvg', -1],
    ['nada de fvg', -1],
    ['falta de fvg', -1],
    ['tampoco hubo demasiado fvg', -1],
    ['sin ningun fvg', -1],
    ['no vi que hubiera fvg', 21],
    ['no, fvg', 7],
    ['casino fvg', 10],
    ['no hubo fvg pero luego un fvg limpio', 29],
    ['fvgs y un fvg-like', 13],
    ['xfvg', -1],
    ['', -1],
  ])('%j → %i', (text, expected) => {
    expect(findPhrase(text, 'fvg')).toBe(expected);
  });

  it('looks back at most 40 characters for a negation', () => {
    const padding = 'a'.repeat(36);
    expect(findPhrase(`no ${padding} fvg`, 'fvg')).toBe(-1);
    expect(findPhrase(`no x ${padding} fvg`, 'fvg')).toBeGreaterThan(0);
  });

  it('treats letters of any script as part of a word', () => {
    expect(findPhrase('дfvg', 'fvg')).toBe(-1);
    expect(findPhrase('𝑥fvg fvg', 'fvg')).toBe(9);
  });
});

describe('numberAfter', () => {
  it.each([
    ['riesgo menos dos', -2],
    ['riesgo -2', -2],
    ['riesgo mas o menos 2', 2],
    ['riesgo aproximadamente 0,5', 0.5],
    ['riesgo 1.000', 1],
    ['riesgo de una', 1],
    ['riesgo treinta y dos', 30],
    ['riesgo: 2', 2],
    ['riesgo es de unos 3', 3],
    ['riesgo 2,5r', 2.5],
    ['riesgo menos cero', 0],
    ['riesgo - 2', undefined],
    ['riesgo:2', undefined],
    ['riesgo una vez', undefined],
    ['riesgo dieciseis', undefined],
    ['riesgo', undefined],
    ['riesgo alto', undefined],
    ['riesgo (2)', undefined],
  ])('%j → %s', (text, expected) => {
    expect(numberAfter(text, 'riesgo'.length)).toBe(expected);
  });

  it('reads only the 40 characters after the mention, keeping a number that the window cuts', () => {
    expect(numberAfter(`x${' de'.repeat(12)} 12345`, 1)).toBe(123);
    expect(numberAfter(`x${' de'.repeat(14)} 2`, 1)).toBeUndefined();
  });
});

describe('detectTags', () => {
  it.each([
    ['Día alcista, FVG en 21500 y riesgo de dos.', 'trade', ['FVG', 'Alcista', 'Riesgo']],
    ['No hubo FVG pero luego un FVG limpio', 'trade', ['FVG']],
    ['sin ningún fvg', 'trade', []],
    ['fvg invertido y luego fvg', 'trade', ['IFVG']],
    ['mercado alcista y luego bajista', 'trade', ['Alcista']],
    ['plan cumplido', 'trade', []],
    ['plan cumplido', 'day', ['Plan']],
    ['riesgo alto, riesgo 1,5', 'trade', []],
    ['riesgo - 2', 'trade', []],
    ['tres riesgo', 'trade', []],
    ['hubo un sweep de Londres', 'trade', ['Sweep (Londres)']],
    ['', 'trade', []],
  ] as const)('%j in a %s note adds %j', (text, scope, expected) => {
    expect(addedNames(text, scope)).toEqual(expected);
  });

  it('reads the value of number tags and appends the found tags after the note own', () => {
    const note = { tagIds: [99], tagValues: { 99: 7 } };
    const result = detect('Día alcista, FVG en 21500 y riesgo de dos.', 'trade', note);
    expect(result.tagIds).toEqual([99, fvg.id, alcista.id, riesgo.id]);
    expect(result.tagValues).toEqual({ 99: 7, [riesgo.id]: 2 });
    expect(result.added).toEqual([{ tag: fvg }, { tag: alcista }, { tag: riesgo, value: 2 }]);
    expect(note).toEqual({ tagIds: [99], tagValues: { 99: 7 } });
  });

  it('tries the longer phrase of a tag first', () => {
    const result = detect('lotes tres, contratos 2');
    expect(result.added).toEqual([{ tag: contratos, value: 2 }]);
  });

  it('respects single-choice groups and tags already on the note', () => {
    expect(addedNames('mercado bajista', 'trade', { tagIds: [alcista.id], tagValues: {} })).toEqual([]);
    const withRisk = { tagIds: [riesgo.id], tagValues: { [riesgo.id]: 1 } };
    const result = detect('riesgo 3', 'trade', withRisk);
    expect(result.added).toEqual([]);
    expect(result.tagValues).toEqual({ [riesgo.id]: 1 });
  });

  it('returns the note own lists when the text names no tag', () => {
    const note = { tagIds: [fvg.id], tagValues: { 3: 4 } };
    const result = detect('nada que ver', 'trade', note);
    expect(result).toEqual({ tagIds: [fvg.id], tagValues: { 3: 4 }, added: [] });
    expect(result.tagIds).not.toBe(note.tagIds);
    expect(result.tagValues).not.toBe(note.tagValues);
  });

  it('finds English tags through the Spanish phrases that stand for them', () => {
    const hvn = tag(20, 'High volume node');
    const list = [hvn, tag(21, 'Value area')];
    const result = detect('Dos nodos de alto volumen y el Área de valor', 'trade', emptyNote(), list);
    expect(result.added.map((entry) => entry.tag.name)).toEqual(['High volume node', 'Value area']);
  });

  it('finds a synonym row only by the exact accented name', () => {
    const accented = [tag(30, 'Absorción')];
    const plain = [tag(31, 'Absorcion')];
    expect(detect('absorbiendo', 'trade', emptyNote(), accented).added).toHaveLength(1);
    expect(detect('absorbiendo', 'trade', emptyNote(), plain).added).toHaveLength(0);
    expect(detect('mucha absorción', 'trade', emptyNote(), plain).added).toHaveLength(1);
  });

  it('compares names literally and never finds tags without usable phrases', () => {
    const list = [tag(40, 'A+'), tag(41, 'X'), tag(42, '$'), tag(43, 'c.h'), tag(44, 'constructor')];
    const names = detect('setup a+ con x, $ y c.h del constructor; ach', 'trade', emptyNote(), list).added.map(
      (entry) => entry.tag.name,
    );
    expect(names).toEqual(['constructor', 'c.h', 'A+']);
  });

  it('gives the same result on every run', () => {
    const text = 'Día alcista, FVG en 21500 y riesgo de dos, lotes 3, sweep de Londres';
    expect(detect(text)).toEqual(detect(text));
  });
});
