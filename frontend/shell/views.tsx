import type { ComponentType } from 'react';
import type { ViewId } from './navigation';
import {
  AccountsPage,
  DashboardPage,
  JournalPage,
  NewsPage,
  NotebooksPage,
  SettingsPage,
  TradesPage,
} from './slots';

/** The page that fills the content area for each view. */
export const viewPages: Record<ViewId, ComponentType> = {
  dashboard: DashboardPage,
  trades: TradesPage,
  journal: JournalPage,
  notebook: NotebooksPage,
  news: NewsPage,
  accounts: AccountsPage,
  settings: SettingsPage,
};
