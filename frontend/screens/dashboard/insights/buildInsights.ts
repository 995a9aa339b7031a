// Written findings about the trades from fixed rules and thresholds; nothing is learned or stored.
import { groupBy, type InsightInput, type InsightTrade } from './insightInput';
import { formatPoints, formatWholeMoney, sharePercent } from './insightText';
import { earlyExitTheme, foldAccents, noteThemes } from './noteThemes';
import { pad2 } from '../../../data/format/pad2';

export interface Insight {
  id: string;
  tone: 'warn' | 'good';
  title: string;
  detail: string;
}

const MIN_TRADES = 5;

const sum = (values: readonly number[]): number => values.reduce((total, value) => total + value, 0);
const mean = (values: readonly number[]): number => (values.length === 0 ? 0 : sum(values) / values.length);
const netOf = (trades: readonly InsightTrade[]): number => sum(trades.map((trade) => trade.netPnl));
const pointsPerContract = (trade: InsightTrade): number => trade.points / Math.max(trade.closedQty, 1);

/** The days whose folded note text matches the pattern. */
function daysMatching(folded: ReadonlyMap<string, string>, pattern: RegExp): Set<string> {
  return new Set([...folded].filter(([, text]) => pattern.test(text)).map(([day]) => day));
}

function excursionInsights(trades: readonly InsightTrade[], folded: ReadonlyMap<string, string>): Insight[] {
  const excursion = trades.filter((trade) => trade.mfe != null && trade.mfe > 0);
  const winners = excursion.filter((trade) => trade.netPnl > 0);
  const losers = excursion.filter((trade) => trade.netPnl < 0);
  const found: Insight[] = [];

  if (winners.length >= 5) {
    const capture = mean(winners.map((trade) => Math.min(1, pointsPerContract(trade) / (trade.mfe as number))));
    if (capture < 0.5) {
      const early = daysMatching(folded, earlyExitTheme.pattern).size;
      const advice =
        early >= 2
          ? ` Además, en ${early} días de tus notas hablas de asegurar, ir a break-even o salir pronto: es probable que estés protegiendo demasiado pronto. Prueba a asegurar más tarde o a dejar correr una parte.`
          : ' Revisa si estás cerrando o moviendo a break-even demasiado pronto.';
      found.push({
        id: 'mfe-capture',
        tone: 'warn',
        title: `En tus ganadores te quedas con el ${sharePercent(capture)} del movimiento a favor`,
        detail: `De media dejas en la mesa el ${sharePercent(1 - capture)} del recorrido que llegó a tener cada trade ganador.${advice}`,
      });
    } else if (capture >= 0.7) {
      found.push({
        id: 'mfe-capture',
        tone: 'good',
        title: `Exprimes bien tus ganadores (${sharePercent(capture)} del movimiento)`,
        detail: 'Te quedas con la mayor parte del recorrido a favor. Mantén la gestión.',
      });
    }
  }

  if (losers.length >= 5 && winners.length >= 1) {
    const avg = mean(winners.map(pointsPerContract));
    const reach = Math.max(avg * 0.5, 1);
    const turned = losers.filter((trade) => (trade.mfe as number) >= reach).length;
    if (turned / losers.length >= 0.3) {
      found.push({
        id: 'losers-in-profit',
        tone: 'warn',
        title: `${turned} de tus ${losers.length} perdedores estuvieron a favor antes de girarse`,
        detail: `Llegaron a ir al menos la mitad de lo que ganas de media en un trade ganador (${formatPoints(avg)} pts). Una regla de gestión parcial en ese punto los habría dejado en break-even o en positivo.`,
      });
    }
  }
  return found;
}

interface Bucket {
  name: string;
  n: number;
  net: number;
}

/** Buckets of at least `least` trades, ordered by `rank` ascending; a tie keeps the bucket seen first. */
function rankedBuckets(groups: Map<string, InsightTrade[]>, least: number, rank: (bucket: Bucket) => number): Bucket[] {
  return [...groups]
    .filter(([, members]) => members.length >= least)
    .map(([name, members]) => ({ name, n: members.length, net: netOf(members) }))
    .sort((a, b) => rank(a) - rank(b));
}

/** The lowest and the highest ranked bucket, when there are two to compare. */
function worstAndBest(ranked: readonly Bucket[]): { worst: Bucket; best: Bucket } | null {
  const worst = ranked[0];
  const best = ranked[ranked.length - 1];
  return ranked.length >= 2 && worst && best ? { worst, best } : null;
}

function hourInsights(trades: readonly InsightTrade[]): Insight[] {
  const ends = worstAndBest(
    rankedBuckets(
      groupBy(trades, (trade) => pad2(new Date(trade.entryTime).getHours())),
      5,
      (bucket) => bucket.net,
    ),
  );
  if (!ends) return [];
  const { worst, best } = ends;
  const found: Insight[] = [];
  if (worst.net < 0) {
    found.push({
      id: 'worst-hour',
      tone: 'warn',
      title: `Entre las ${worst.name}:00 y las ${worst.name}:59 pierdes ${formatWholeMoney(worst.net)}`,
      detail: `Es tu peor franja (${worst.n} trades). Plantéate no operar en esa hora o exigir más confirmación.`,
    });
  }
  if (best.net > 0) {
    found.push({
      id: 'best-hour',
      tone: 'good',
      title: `Tu mejor franja es de ${best.name}:00 a ${best.name}:59 (${formatWholeMoney(best.net)})`,
      detail: `${best.n} trades. Concentra tu atención y tu tamaño en esa hora.`,
    });
  }
  return found;
}

function tagInsights(trades: readonly InsightTrade[], tagsByTrade: ReadonlyMap<string, string[]>): Insight[] {
  const byTag = new Map<string, InsightTrade[]>();
  for (const trade of trades) {
    for (const name of tagsByTrade.get(trade.id) ?? []) {
      const members = byTag.get(name);
      if (members) members.push(trade);
      else byTag.set(name, [trade]);
    }
  }
  const expectancy = (bucket: Bucket) => bucket.net / bucket.n;
  const ends = worstAndBest(rankedBuckets(byTag, 3, expectancy));
  if (!ends) return [];
  const { worst, best } = ends;
  const found: Insight[] = [];
  if (expectancy(best) > 0) {
    found.push({
      id: 'best-tag',
      tone: 'good',
      title: `"${best.name}" es lo que mejor te funciona`,
      detail: `${formatWholeMoney(expectancy(best))} de media por trade en ${best.n} trades.`,
    });
  }
  if (expectancy(worst) < 0) {
    found.push({
      id: 'worst-tag',
      tone: 'warn',
      title: `Con "${worst.name}" pierdes ${formatWholeMoney(expectancy(worst))} por trade`,
      detail: `${worst.n} trades. Revisa si ese contexto o setup merece la pena.`,
    });
  }
  return found;
}

/** The smallest number of trades in a day that counts as a heavy day. */
export const overtradingLimit = (trades: number, days: number): number =>
  Math.max(3, Math.ceil((3 * trades) / (2 * days)));

function overtradingInsights(trades: readonly InsightTrade[], byDay: Map<string, InsightTrade[]>): Insight[] {
  if (byDay.size < 5) return [];
  const limit = overtradingLimit(trades.length, byDay.size);
  const heavy: InsightTrade[] = [];
  const light: InsightTrade[] = [];
  for (const dayTrades of byDay.values()) (dayTrades.length >= limit ? heavy : light).push(...dayTrades);
  if (heavy.length < 5 || light.length < 5) return [];
  const heavyMean = netOf(heavy) / heavy.length;
  const lightMean = netOf(light) / light.length;
  if (heavyMean >= lightMean || heavyMean >= 0) return [];
  return [
    {
      id: 'overtrading',
      tone: 'warn',
      title: `Los días de ${limit} o más trades te salen peor`,
      detail: `Esos días haces ${formatWholeMoney(heavyMean)} por trade, frente a ${formatWholeMoney(lightMean)} el resto. Ponte un máximo de trades al día.`,
    },
  ];
}

function mistakeInsights(input: InsightInput): Insight[] {
  const costs = input.mistakeCosts.flatMap(({ cost }) => (cost != null && cost > 0 ? [cost] : []));
  if (costs.length === 0) return [];
  return [
    {
      id: 'mistake-cost',
      tone: 'warn',
      title: `Los errores marcados te han costado ${formatWholeMoney(sum(costs))}`,
      detail: `En ${costs.length} días con error y resultado sin el error indicado. Activa "Modo perfecto" en el dashboard para ver tus métricas sin ellos.`,
    },
  ];
}

function themeInsights(byDay: Map<string, InsightTrade[]>, folded: ReadonlyMap<string, string>): Insight[] {
  const dayNets = [...byDay].map(([day, dayTrades]) => ({ day, net: netOf(dayTrades) }));
  const found: Insight[] = [];
  for (const theme of noteThemes) {
    if (theme === earlyExitTheme) continue;
    const matching = daysMatching(folded, theme.pattern);
    const inside = dayNets.filter(({ day }) => matching.has(day)).map(({ net }) => net);
    if (inside.length < 2) continue;
    const meanInside = mean(inside);
    const rest = mean(dayNets.filter(({ day }) => !matching.has(day)).map(({ net }) => net));
    if (theme.id === 'discipline') {
      if (meanInside > rest) {
        found.push({
          id: 'theme-discipline',
          tone: 'good',
          title: 'Cuando escribes que has seguido el plan, ganas más',
          detail: `${formatWholeMoney(meanInside)} de media esos ${inside.length} días, frente a ${formatWholeMoney(rest)} el resto.`,
        });
      }
    } else if (meanInside < rest) {
      found.push({
        id: `theme-${theme.id}`,
        tone: 'warn',
        title: `Hablas de ${theme.label} en ${inside.length} días, y esos días te salen peor`,
        detail: `${formatWholeMoney(meanInside)} de media esos días, frente a ${formatWholeMoney(rest)} el resto.`,
      });
    }
  }
  return found;
}

/** The findings about the trades, warnings and compliments in rule order; none with fewer than 5 trades. */
export function buildInsights(input: InsightInput): Insight[] {
  const { trades } = input;
  if (trades.length < MIN_TRADES) return [];
  const folded = new Map([...input.textByDay].map(([day, text]) => [day, foldAccents(text)]));
  const byDay = groupBy(trades, (trade) => trade.day);
  return [
    ...excursionInsights(trades, folded),
    ...hourInsights(trades),
    ...tagInsights(trades, input.tagsByTrade),
    ...overtradingInsights(trades, byDay),
    ...mistakeInsights(input),
    ...themeInsights(byDay, folded),
  ];
}
