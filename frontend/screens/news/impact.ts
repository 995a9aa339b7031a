import type { NewsImpact } from '../../data/news/types';

export const impactColors: Record<NewsImpact, string> = {
  High: '#fa5252',
  Medium: '#fd7e14',
  Low: '#fab005',
  Holiday: '#868e96',
  'Non-Economic': '#5c5f66',
};

export const impactLabels: Record<NewsImpact, string> = {
  High: 'Alto',
  Medium: 'Medio',
  Low: 'Bajo',
  Holiday: 'Festivo',
  'Non-Economic': 'Otros',
};

/** The impacts offered as filter chips; "Non-Economic" has none, so such events never pass the filter. */
export const impactChoices: readonly NewsImpact[] = ['High', 'Medium', 'Low', 'Holiday'];
