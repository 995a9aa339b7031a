import type { FeedItem } from './types';

/** A feed item for tests: a US CPI release with its figures, changed by `over`. */
export const feedItem = (over: FeedItem = {}): FeedItem => ({
  title: 'CPI m/m',
  country: 'USD',
  date: '2024-03-12T08:30:00-04:00',
  impact: 'High',
  forecast: '0.4%',
  previous: '0.3%',
  actual: '',
  ...over,
});
