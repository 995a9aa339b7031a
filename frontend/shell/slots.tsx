// The places in start-up and in the shell that other parts of the program fill. Until its part lands a slot renders
// nothing (or, for a step or hook, does nothing); filling one is a change of its line here.
import type { ComponentType } from 'react';
import { backupIfDue as backupWhenDue } from '../data/backup/backup';
import { AccountsPage as Accounts } from '../screens/accounts/AccountsPage';
import { TradesPage as Trades } from '../screens/trades/TradesPage';
import { VoiceSection } from '../journal/dictation/DictationSection';
import { DemoBadge as DemoMark } from './demo/DemoBadge';
import { DemoDialog as DemoModeDialog } from './demo/DemoDialog';
import { markDataUrl } from './mark';
import { SettingsPage as Settings } from './settings/SettingsPage';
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

// The page of each view

export { DashboardPage } from '../screens/dashboard/DashboardPage';
export const TradesPage: ComponentType = Trades;
export { JournalPage } from '../journal/JournalPage';
export { NotebooksPage } from '../journal/notebook/NotebooksPage';
export { NewsPage } from '../screens/news/NewsPage';
export const AccountsPage: ComponentType = Accounts;
export const SettingsPage: ComponentType = Settings;

// Sections of the settings page that land on their own

export { UpdatesSection } from './update/UpdatesSection';
export const DictationSection: ComponentType = VoiceSection;
