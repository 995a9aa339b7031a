import type { NewsEdge } from '../../data/news/types';
import { formatMoney } from '../../data/stats/format';

const VERDICT_TEXTS = { better: 'Rindes mejor', worse: 'Rindes peor', neutral: 'Rindes como siempre' } as const;

/** Share of green days as a whole percentage. */
export const greenDaysPct = (edge: Pick<NewsEdge, 'dayWinRate'>): number => Math.round(edge.dayWinRate * 100);

export function edgeTooltip(edge: NewsEdge): string {
  if (edge.verdict === 'few') {
    return edge.days === 1
      ? `Solo ${edge.days} día operado con esta noticia (hacen falta 3)`
      : `Solo ${edge.days} días operados con esta noticia (hacen falta 3)`;
  }
  return (
    `${VERDICT_TEXTS[edge.verdict]} · media ${formatMoney(edge.avgDay)} vs tu día medio ${formatMoney(edge.baseline)}` +
    ` · ${greenDaysPct(edge)}% días verdes · ${edge.days} días`
  );
}

/** Titles with a verdict first and "few" last, each group by mean day from best to worst; ties keep their order. */
export function sortedEdges(edges: ReadonlyMap<string, NewsEdge>): NewsEdge[] {
  const few = (edge: NewsEdge) => (edge.verdict === 'few' ? 1 : 0);
  return [...edges.values()].sort((a, b) => few(a) - few(b) || b.avgDay - a.avgDay);
}
