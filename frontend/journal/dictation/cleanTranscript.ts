// Corrects what the speech engine writes for trading terms: misheard forms are replaced, then the terms whose
// letter case carries meaning get their written form back.
import { tradingGlossary } from './prompt';

/** Terms whose written form is restored however short they are. */
export const exactCaseTerms: readonly string[] = [
  'CHoCH',
  'BOS',
  'MSS',
  'FVG',
  'IFVG',
  'BPR',
  'OTE',
  'SMT',
  'BSL',
  'SSL',
  'SIBI',
  'BISI',
  'NWOG',
  'NDOG',
  'CISD',
  'IPDA',
  'MMXM',
  'SMC',
  'ICT',
  'PO3',
  'POC',
  'VAH',
  'VAL',
  'VWAP',
  'CVD',
  'HVN',
  'LVN',
  'TPO',
  'ORB',
  'RTH',
  'PDH',
  'PDL',
  'ONH',
  'ONL',
  'DOM',
  'MNQ',
  'NQ',
  'MES',
  'MYM',
  'M2K',
  'MCL',
  'MGC',
  'CPI',
  'PPI',
  'NFP',
  'FOMC',
  'PCE',
  'GDP',
  'PMI',
  'ISM',
  'DXY',
  'VIX',
  'MAE',
  'MFE',
  'FOMO',
  'TP1',
  'TP2',
  '1R',
  '2R',
  'B&R',
  'A+ setup',
  'S&P 500',
];

export interface TranscriptFix {
  /**
   * Spoken forms, tried in order at each place. "·" marks a place where one space may stand or not, "[.]" an
   * optional point, and "(a|b)" a choice of one alternative.
   */
  forms: readonly string[];
  /** The replacement, or how to build it from the matched text. */
  becomes: string | ((matched: string) => string);
  lowerCaseOnly?: boolean;
  /** Pattern that must follow the form (a lookahead), for forms that are also ordinary Spanish words. */
  followedBy?: string;
}

// Short forms such as "val", "dom" or "nq" are everyday words or syllables, so they count only where a term can end.
const AT_TERM_END = '[ ,.]|$';
const GRAB = /gra[bv]/i;

export const transcriptFixes: readonly TranscriptFix[] = [
  { forms: ['choc', 'chock', 'chok', 'choch', 'chocho', 'shock', 'choque de carácter'], becomes: 'CHoCH' },
  { forms: ['cambio de carácter'], becomes: 'change of character' },
  { forms: ['b[.]o[.]s'], becomes: 'BOS', followedBy: ' de| en| al| y|[,.]|$' },
  { forms: ['efe·ve·ge', 'f·v·g', 'fbg', 'fvj'], becomes: 'FVG' },
  { forms: ['i·f·v·g', 'ifbg', 'ifvj'], becomes: 'IFVG' },
  {
    forms: ['(fer|fair|feir) (value|valiu|valió|balio|balue) (gap|gab|gaps|cap)'],
    becomes: 'fair value gap',
  },
  { forms: ['(order|orden|oder) (block|bloc|blog|bloque)'], becomes: 'order block' },
  { forms: ['(breiker|breaker|breker) (block|bloc|blog)'], becomes: 'breaker block' },
  { forms: ['pi·o·ci', 'p·o·c', 'poc', 'pok'], becomes: 'POC' },
  { forms: ['(point|poin) (of|off|de) (control|kontrol)'], becomes: 'point of control' },
  { forms: ['ve·a·ache', 'v·a·h', 'vah', 'bah'], becomes: 'VAH' },
  { forms: ['value a la (high|low)'], becomes: (matched) => `value area ${lastWord(matched)}` },
  { forms: ['(low|high) volume notes'], becomes: (matched) => `${firstWord(matched)} volume nodes` },
  { forms: ['put goals'], becomes: 'put walls' },
  { forms: ['v·a·l', 'val'], becomes: 'VAL', lowerCaseOnly: true, followedBy: AT_TERM_END },
  { forms: ['v·wap', 'vwap', 'uap', 'vuap', 'bewap', 'be wap', 'vi wap', 'vi guap'], becomes: 'VWAP' },
  { forms: ['foot·print', 'fut·print', 'fotprint', 'futprint'], becomes: 'footprint' },
  { forms: ['(order|orden|oder) (flow|flou|flo|fló)'], becomes: 'order flow' },
  { forms: ['delta', 'delt'], becomes: 'delta' },
  { forms: ['c·v·d', 'ce·ve·de'], becomes: 'CVD' },
  { forms: ['im·balance', 'inbalance', 'imbalans', 'im balans'], becomes: 'imbalance' },
  { forms: ['absorption', 'absorción', 'absorcion'], becomes: 'absorción' },
  {
    forms: ['(liquidity|likidity|liquiditi) (sweep|swip|suip|grab|grav)'],
    becomes: (matched) => (GRAB.test(matched) ? 'liquidity grab' : 'liquidity sweep'),
  },
  { forms: ['kill·zone', 'kilzone', 'kil son', 'kill son'], becomes: 'killzone' },
  { forms: ['(silver|silber) (bullet|bulet|bulle)'], becomes: 'silver bullet' },
  { forms: ['stop·loss', 'stop los', 'estop loss'], becomes: 'stop loss' },
  { forms: ['take·profit', 'teik profit', 'tey profit', 'take profi'], becomes: 'take profit' },
  { forms: ['break·even', 'breakeven', 'breik even', 'brei kiven'], becomes: 'break even' },
  { forms: ['pull·back', 'pulbak', 'pul back'], becomes: 'pullback' },
  { forms: ['re·test', 'ritest'], becomes: 'retest' },
  { forms: ['(break|breik|brake) (and|an|en) (re·test|ritest)'], becomes: 'break and retest' },
  { forms: ['draw·down', 'drodaun', 'drau daun'], becomes: 'drawdown' },
  { forms: ['set·up', 'setap', 'setup'], becomes: 'setup' },
  { forms: ['fomo'], becomes: 'FOMO' },
  { forms: ['fomc', 'fomec', 'fo me ce'], becomes: 'FOMC' },
  { forms: ['n·f·p', 'ene efe pe'], becomes: 'NFP' },
  { forms: ['c·p·i', 'ce pe i'], becomes: 'CPI' },
  { forms: ['m·n·q', 'eme ene cu', 'emenecu'], becomes: 'MNQ' },
  { forms: ['n·q', 'ene cu'], becomes: 'NQ', followedBy: AT_TERM_END },
  { forms: ['smt', 's·m·t', 'ese eme te'], becomes: 'SMT' },
  { forms: ['o te e', 'o·t·e'], becomes: 'OTE', lowerCaseOnly: true, followedBy: AT_TERM_END },
  { forms: ['b·s·l'], becomes: 'BSL' },
  { forms: ['s·s·l'], becomes: 'SSL' },
  { forms: ['l·v·n'], becomes: 'LVN' },
  { forms: ['h·v·n'], becomes: 'HVN' },
  { forms: ['d·o·m'], becomes: 'DOM', lowerCaseOnly: true, followedBy: AT_TERM_END },
  { forms: ['be·shape'], becomes: 'b shape' },
  { forms: ['pe·shape'], becomes: 'P shape' },
  { forms: ['de·shape'], becomes: 'D shape' },
];

function firstWord(text: string): string {
  return text.slice(0, text.indexOf(' '));
}

function lastWord(text: string): string {
  return text.slice(text.lastIndexOf(' ') + 1);
}

// A whole word has no letter (of any alphabet) or digit right before or after it.
const NOT_AFTER_WORD = '(?<![\\p{L}0-9])';
const NOT_BEFORE_WORD = '(?![\\p{L}0-9])';

/** Turns the table's notation into a pattern; forms hold only letters, spaces and that notation. */
function formPattern(form: string): string {
  return form.replaceAll('[.]', '\\.?').replaceAll('·', ' ?').replaceAll('(', '(?:');
}

interface CompiledFix {
  pattern: RegExp;
  becomes: TranscriptFix['becomes'];
}

const compiledFixes: readonly CompiledFix[] = transcriptFixes.map((fix) => {
  const forms = fix.forms.map(formPattern).join('|');
  const followedBy = fix.followedBy ? `(?=${fix.followedBy})` : '';
  return {
    pattern: new RegExp(
      `${NOT_AFTER_WORD}(?:${forms})${NOT_BEFORE_WORD}${followedBy}`,
      fix.lowerCaseOnly ? 'gu' : 'giu',
    ),
    becomes: fix.becomes,
  };
});

const exactCaseSet = new Set(exactCaseTerms);
const CAPITAL = /[A-Z]/;
const SPACE_BEFORE_PUNCTUATION = /\s+(?=[,.;:])/g;

/** Whether the clean-up writes the term exactly as given: always for the listed terms, else for mixed case. */
export function keepsCase(term: string): boolean {
  if (exactCaseSet.has(term)) return true;
  if (term.length <= 4) return false;
  return CAPITAL.test(term) && term !== term.toUpperCase();
}

interface CasingTerm {
  term: string;
  pattern: RegExp;
}

function casingTerm(term: string): CasingTerm {
  const literal = term.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return { term, pattern: new RegExp(`${NOT_AFTER_WORD}${literal}${NOT_BEFORE_WORD}`, 'giu') };
}

/** Distinct terms longer than one character, in list order. */
function casingCandidates(terms: Iterable<string>, exclude: ReadonlySet<string> = new Set()): string[] {
  const seen = new Set(exclude);
  const result: string[] = [];
  for (const term of terms) {
    if (term.length < 2 || seen.has(term)) continue;
    seen.add(term);
    result.push(term);
  }
  return result;
}

// Longest first, so a long term is cased before a shorter one inside it; the sort keeps list order on ties.
const byLengthDescending = (a: CasingTerm, b: CasingTerm) => b.term.length - a.term.length;

const glossaryTerms = tradingGlossary.flatMap((category) => category.terms);
const glossaryTermSet: ReadonlySet<string> = new Set(glossaryTerms);
const glossaryCasing: readonly CasingTerm[] = casingCandidates(glossaryTerms)
  .filter(keepsCase)
  .map(casingTerm)
  .sort(byLengthDescending);

function casingList(userWords: readonly string[]): readonly CasingTerm[] {
  const words = casingCandidates(
    userWords.map((word) => word.trim()),
    glossaryTermSet,
  ).filter(keepsCase);
  if (words.length === 0) return glossaryCasing;
  // Glossary terms come before the user's words in the list, so they win ties of length.
  return [...glossaryCasing, ...words.map(casingTerm)].sort(byLengthDescending);
}

export function cleanTranscript(transcript: string, userWords: readonly string[] = []): string {
  let text = transcript;
  for (const fix of compiledFixes) {
    const becomes = fix.becomes;
    text = typeof becomes === 'string' ? text.replace(fix.pattern, () => becomes) : text.replace(fix.pattern, becomes);
  }
  for (const { term, pattern } of casingList(userWords)) {
    text = text.replace(pattern, () => term);
  }
  return text.replace(SPACE_BEFORE_PUNCTUATION, '').trim();
}
