import type { ComponentType } from 'react';
import { lazyPage } from './lazyPage';
import type { ViewId } from '../navigation/navigation';

// Each view's page loads apart from the shell: the first view (the dashboard) at start, the rest when first shown.
/** The page that fills the content area for each view. */
export const viewPages: Record<ViewId, ComponentType> = {
  dashboard: lazyPage(() => import('../screens/dashboard/DashboardPage'), 'DashboardPage', true),
  trades: lazyPage(() => import('../screens/trades/TradesPage'), 'TradesPage'),
  journal: lazyPage(() => import('../journal/JournalPage'), 'JournalPage'),
  notebook: lazyPage(() => import('../journal/notebook/NotebooksPage'), 'NotebooksPage'),
  news: lazyPage(() => import('../screens/news/NewsPage'), 'NewsPage'),
  accounts: lazyPage(() => import('../screens/accounts/AccountsPage'), 'AccountsPage'),
  settings: lazyPage(() => import('./settings/SettingsPage'), 'SettingsPage'),
};
