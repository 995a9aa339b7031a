import { lazyPage, type LazyPage } from './lazyPage';
import type { ViewId } from '../navigation/navigation';

/** The page that fills the content area for each view; each view's code loads apart from the shell's. */
export const viewPages: Record<ViewId, LazyPage> = {
  dashboard: lazyPage(() => import('../screens/dashboard/DashboardPage'), 'DashboardPage'),
  trades: lazyPage(() => import('../screens/trades/TradesPage'), 'TradesPage'),
  journal: lazyPage(() => import('../journal/JournalPage'), 'JournalPage'),
  notebook: lazyPage(() => import('../journal/notebook/NotebooksPage'), 'NotebooksPage'),
  news: lazyPage(() => import('../screens/news/NewsPage'), 'NewsPage'),
  accounts: lazyPage(() => import('../screens/accounts/AccountsPage'), 'AccountsPage'),
  settings: lazyPage(() => import('./settings/SettingsPage'), 'SettingsPage'),
};

/**
 * The first view's code, fetched ahead while the data loads. Called once the first frame is on screen: evaluated
 * before it, that code held the frame back by about a tenth of a second.
 */
export const prefetchFirstView = (): void => viewPages.dashboard.prefetch();
