// The places in start-up and in the shell that other parts of the program fill. Until its part lands a slot renders
// nothing (or, for a step or hook, does nothing); filling one is a change of its line here.
import type { ComponentType } from 'react';
import { backupIfDue as backupWhenDue } from '../data/backup/backup';
import { VoiceSection } from '../journal/dictation/DictationSection';
import { DemoBadge as DemoMark } from './demo/DemoBadge';
import { DemoDialog as DemoModeDialog } from './demo/DemoDialog';
import { lazyPage } from './lazyPage';
import { markDataUrl } from './mark';
import { TitleBar as WindowTitleBar } from './titlebar/TitleBar';
import { useIconCleanup as cleanUpIcons } from './titlebar/useIconCleanup';

// Start-up

/** Demo seeding, loaded on demand. */
export const seedDemo = (): Promise<void> => import('./demo/seed').then(async (seed) => void (await seed.ensureDemoSeed()));

// Around the providers

/** frontend/shell/lock/LockGate.tsx; nothing inside it exists while the program is locked. */
export { LockGate } from './lock/LockGate';

// The shell

export const TitleBar: ComponentType = WindowTitleBar;
/** The navigation header's mark. */
export const navMarkUrl: string | null = markDataUrl('white-black');
export { UpdateBanner } from './update/UpdateBanner';
export const DemoBadge: ComponentType = DemoMark;
export const DemoDialog: ComponentType = DemoModeDialog;
/** One-time clean-up of the legacy icon preferences. */
export const useIconCleanup: (isDesktop: boolean) => void = cleanUpIcons;
/** Moves older day-level mistakes onto their trade: frontend/journal/useMistakeMigration.ts. */
export { useMistakeMigration } from '../journal/useMistakeMigration';
/** Unseen account milestones: frontend/screens/status/useMilestones.ts. */
export { useMilestoneCount } from '../screens/status/useMilestones';
/** The backup when due (12 hours by default): frontend/data/backup/backup.ts (backupIfDue). */
export const backupIfDue: (() => Promise<unknown>) | null = () => backupWhenDue();

// The page of each view, each loaded apart from the shell: the first view (the dashboard) at start, the rest when
// first shown

export const DashboardPage = lazyPage(() => import('../screens/dashboard/DashboardPage'), 'DashboardPage', true);
export const TradesPage = lazyPage(() => import('../screens/trades/TradesPage'), 'TradesPage');
export const JournalPage = lazyPage(() => import('../journal/JournalPage'), 'JournalPage');
export const NotebooksPage = lazyPage(() => import('../journal/notebook/NotebooksPage'), 'NotebooksPage');
export const NewsPage = lazyPage(() => import('../screens/news/NewsPage'), 'NewsPage');
export const AccountsPage = lazyPage(() => import('../screens/accounts/AccountsPage'), 'AccountsPage');
export const SettingsPage = lazyPage(() => import('./settings/SettingsPage'), 'SettingsPage');

// Sections of the settings page that land on their own

export { UpdatesSection } from './update/UpdatesSection';
export const DictationSection: ComponentType = VoiceSection;
