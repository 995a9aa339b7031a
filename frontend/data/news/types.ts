/** One element of the calendar feed or of an imported file; other members are ignored. */
export interface FeedItem {
  title?: unknown;
  country?: unknown;
  date?: unknown;
  impact?: unknown;
  forecast?: unknown;
  previous?: unknown;
  actual?: unknown;
}

export type NewsImpact = 'High' | 'Medium' | 'Low' | 'Holiday' | 'Non-Economic';

/** A row of `news_events`, as the database returns it. */
export interface NewsEvent {
  id: string;
  title: string;
  currency: string;
  impact: NewsImpact;
  /** Epoch milliseconds. */
  time: number;
  all_day: 0 | 1;
  forecast: string | null;
  previous: string | null;
  actual: string | null;
}

export type NewsVerdict = 'few' | 'better' | 'worse' | 'neutral';

/** How the user's trading days went on the days of one event title. */
export interface NewsEdge {
  title: string;
  days: number;
  avgDay: number;
  dayWinRate: number;
  baseline: number;
  verdict: NewsVerdict;
}
