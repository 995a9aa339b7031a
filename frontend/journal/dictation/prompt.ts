// The trading vocabulary that the speech engine is told to expect. It hears Spanish well but writes English
// trading terms as they sound, so the prompt names them up front.

export interface GlossaryCategory {
  name: string;
  terms: readonly string[];
}

export const tradingGlossary: readonly GlossaryCategory[] = [
  {
    name: 'Estructura y price action',
    terms: [
      'price action', 'market structure', 'CHoCH', 'change of character', 'BOS', 'break of structure', 'MSS',
      'market structure shift', 'swing high', 'swing low', 'higher high', 'higher low', 'lower high', 'lower low',
      'HH', 'HL', 'LH', 'LL', 'pullback', 'retest', 'break and retest', 'B&R', 'breakout', 'fakeout',
      'false breakout', 'range', 'trend', 'uptrend', 'downtrend', 'consolidation', 'support', 'resistance',
      'S/R flip', 'trendline', 'double top', 'double bottom', 'head and shoulders', 'wedge', 'flag', 'pennant',
      'pin bar', 'engulfing', 'inside bar', 'outside bar', 'doji', 'hammer', 'shooting star', 'wick', 'body',
      'rejection', 'momentum', 'impulse', 'displacement', 'continuation', 'reversal', 'exhaustion', 'compression',
      'expansion', 'liquidity grab', 'stop hunt',
    ],
  },
  {
    name: 'ICT',
    terms: [
      'ICT', 'FVG', 'fair value gap', 'IFVG', 'inverse fair value gap', 'BPR', 'balanced price range', 'order block',
      'OB', 'breaker block', 'mitigation block', 'rejection block', 'propulsion block', 'vacuum block',
      'liquidity void', 'imbalance', 'SIBI', 'BISI', 'premium', 'discount', 'equilibrium', 'OTE',
      'optimal trade entry', 'PD array', 'draw on liquidity', 'DOL', 'buy side liquidity', 'sell side liquidity',
      'BSL', 'SSL', 'liquidity sweep', 'liquidity raid', 'turtle soup', 'Judas swing', 'Power of Three', 'PO3',
      'AMD', 'accumulation', 'manipulation', 'distribution', 'killzone', 'London killzone', 'New York killzone',
      'silver bullet', 'macro', 'Asian range', 'London session', 'New York session', 'NY open', 'midnight open',
      'true day open', 'NWOG', 'NDOG', 'new week opening gap', 'new day opening gap', 'SMT', 'SMT divergence',
      'CISD', 'change in state of delivery', 'IPDA', 'dealing range', 'internal liquidity', 'external liquidity',
      'equal highs', 'equal lows', 'relative equal highs', 'consequent encroachment', 'CE', 'mean threshold',
      'unicorn', 'market maker model', 'MMXM', 'smart money', 'SMC',
    ],
  },
  {
    name: 'Footprint y order flow',
    terms: [
      'footprint', 'order flow', 'delta', 'cumulative delta', 'CVD', 'delta divergence', 'bid', 'ask', 'bid ask',
      'imbalance', 'stacked imbalances', 'absorption', 'exhaustion', 'initiative', 'responsive', 'aggressive buyers',
      'aggressive sellers', 'passive buyers', 'passive sellers', 'limit orders', 'market orders', 'iceberg',
      'spoofing', 'DOM', 'depth of market', 'order book', 'heatmap', 'tape', 'time and sales', 'big prints',
      'large lots', 'sweep', 'unfinished auction', 'finished auction', 'trapped traders', 'trapped buyers',
      'trapped sellers', 'stop run', 'squeeze', 'short squeeze', 'long squeeze', 'open interest', 'tick', 'ticks',
      'tick chart', 'range bars', 'Renko', 'DeepCharts', 'Bookmap', 'ATAS', 'Sierra Chart', 'NinjaTrader', 'Rithmic',
    ],
  },
  {
    name: 'Volume profile y market profile',
    terms: [
      'volume profile', 'market profile', 'POC', 'point of control', 'VAH', 'VAL', 'value area', 'value area high',
      'value area low', 'HVN', 'LVN', 'high volume node', 'low volume node', 'naked POC', 'virgin POC',
      'single prints', 'poor high', 'poor low', 'initial balance', 'IB', 'IB high', 'IB low', 'opening range', 'ORB',
      'TPO', 'P shape', 'b shape', 'D shape', 'double distribution', 'balance', 'imbalance', 'rotation', 'trend day',
      'normal day', 'neutral day', 'composite profile', 'session profile', 'VWAP', 'anchored VWAP',
      'standard deviation', 'bands', 'overnight high', 'overnight low', 'ONH', 'ONL', 'previous day high',
      'previous day low', 'PDH', 'PDL', 'previous day close', 'settlement', 'gap', 'gap fill', 'globex', 'RTH',
      'ETH', 'pre-market',
    ],
  },
  {
    name: 'Gestión y ejecución',
    terms: [
      'setup', 'trigger', 'confirmation', 'entry', 'long', 'short', 'stop loss', 'SL', 'take profit', 'TP', 'TP1',
      'TP2', 'break even', 'BE', 'trailing stop', 'partials', 'scale in', 'scale out', 'risk reward', 'R', '1R',
      '2R', 'RR', 'R multiple', 'position size', 'drawdown', 'max drawdown', 'trailing drawdown', 'daily loss limit',
      'win rate', 'profit factor', 'expectancy', 'edge', 'overtrading', 'revenge trading', 'FOMO', 'tilt', 'journal',
      'backtest', 'forward test', 'playbook', 'A+ setup', 'checklist', 'slippage', 'spread', 'commission', 'fill',
      'limit order', 'market order', 'stop order', 'OCO', 'bracket order', 'scalping', 'swing', 'intraday',
      'day trading', 'prop firm', 'funded', 'evaluation', 'payout', 'consistency rule', 'Apex', 'Topstep', 'MAE',
      'MFE',
    ],
  },
  {
    name: 'Mercados y noticias',
    terms: [
      'futures', 'NQ', 'MNQ', 'ES', 'MES', 'YM', 'MYM', 'RTY', 'M2K', 'CL', 'MCL', 'GC', 'MGC', 'Nasdaq', 'S&P 500',
      'Dow Jones', 'Russell', 'crude oil', 'gold', 'DXY', 'VIX', 'bonds', 'yields', 'CPI', 'PPI', 'NFP',
      'non farm payrolls', 'FOMC', 'Fed', 'Powell', 'jobless claims', 'GDP', 'PMI', 'ISM', 'retail sales', 'PCE',
      'earnings', 'rollover', 'contract', 'expiration', 'opex', 'risk on', 'risk off', 'bullish', 'bearish',
      'neutral', 'chop', 'choppy',
    ],
  },
];

/** Named by every prompt after the user's own words. */
export const coreTerms: readonly string[] = [
  'CHoCH', 'BOS', 'FVG', 'IFVG', 'order block', 'breaker', 'liquidity sweep', 'BSL', 'SSL', 'premium', 'discount',
  'OTE', 'SMT', 'killzone', 'silver bullet', 'footprint', 'order flow', 'delta', 'CVD', 'absorption', 'imbalance',
  'stacked imbalances', 'DOM', 'POC', 'VAH', 'VAL', 'value area', 'VWAP', 'LVN', 'HVN', 'initial balance', 'b shape',
  'P shape', 'D shape', 'break and retest', 'pullback', 'retest', 'stop loss', 'take profit', 'break even',
  'risk reward', 'drawdown', 'MNQ', 'NQ', 'ES', 'CPI', 'NFP', 'FOMC',
];

const PROMPT_PREFIX = 'Notas de trading de futuros en español con términos en inglés: ';
// The engine reads only a limited prompt; candidates that would pass this length are left out.
const PROMPT_MAX_LENGTH = 760;
const SEPARATOR = ', ';

/** The user's words first, then the core terms, each once, as long as they fit. */
export function buildPrompt(userWords: readonly string[]): string {
  const seen = new Set<string>();
  let prompt = PROMPT_PREFIX;
  for (const candidate of [...userWords.map((w) => w.trim()), ...coreTerms]) {
    if (candidate === '' || seen.has(candidate)) continue;
    seen.add(candidate);
    if (prompt.length + candidate.length + SEPARATOR.length > PROMPT_MAX_LENGTH) break;
    prompt += candidate + SEPARATOR;
  }
  return prompt.endsWith(SEPARATOR) ? prompt.slice(0, -SEPARATOR.length) + '.' : prompt;
}
