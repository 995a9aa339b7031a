// Every settings key and preference name of the program, with the value each takes when absent.

/** The user's result colours, each "#rrggbb". */
export interface ColorPrefs {
  profit: string;
  loss: string;
  accent: string;
}

export const defaultColors: ColorPrefs = { profit: '#20c997', loss: '#ff6b6b', accent: '#c9a84d' };

export interface Entry<T> {
  key: string;
  fallback: T;
}

const entry = <T>(key: string, fallback: T): Entry<T> => ({ key, fallback });

/** Rows of the settings table (JSON values). Objects are laid over their fallback member by member. */
export const settingKeys = {
  deepchartsFolder: entry<string | null>('deepcharts.folder', null),
  /** Absent: today's date, read in demo mode only (its owner computes it). */
  demoAnchor: entry<string | null>('demo.anchor', null),
  backupFolder: entry<string | null>('backup.folder', null),
  backupLastAt: entry<number | null>('backup.lastAt', null),
  lockConfig: entry('lock.config', { code: null, recovery: null, hello: false, idleMinutes: null }),
  voiceSettings: entry('voice.settings', { model: 'turbo', language: 'es', glossary: [] as string[] }),
  /** Legacy; moved to the credential store and deleted at every journal load. */
  aiApiKey: entry<string | null>('ai.apiKey', null),
} as const;

/** Local storage keys of preferences start with this; the mirror row's key is MIRROR_PREFIX + storage key. */
export const PREF_PREFIX = 'tavlo.';
export const MIRROR_PREFIX = 'ui.';

/** Preferences by name (stored under PREF_PREFIX + name and mirrored into settings). */
export const prefNames = {
  colors: entry<ColorPrefs>('colors', defaultColors),
  withoutMistakes: entry('withoutMistakes', false),
  seenMilestones: entry<string[]>('accounts.seenMilestones', []),
  dismissedMerges: entry<string[]>('accounts.dismissedMerges', []),
  sidebarCollapsed: entry('sidebar.collapsed', false),
  newsCurrencies: entry<string[]>('news.currencies', ['USD']),
  newsImpacts: entry<string[]>('news.impacts', ['High', 'Holiday']),
  newsAccount: entry<string | null>('news.account', null),
  tradesAccounts: entry<string[]>('trades.accounts', []),
  tradesAssets: entry<string[]>('trades.assets', []),
  dashboardTab: entry('dashboard.tab', 'summary'),
  dashboardAssets: entry<string[]>('dashboard.assets', []),
  dashboardTags: entry<number[]>('dashboard.tags', []),
  dashboardTagMode: entry<'any' | 'all'>('dashboard.tagMode', 'any'),
  dashboardUnit: entry<'usd' | 'pct' | 'r'>('dashboard.unit', 'usd'),
  dashboardRValue: entry<number | null>('dashboard.rValue', null),
  dashboardAccounts: entry<string[]>('dashboard.accounts', []),
  dashboardPeriod: entry('dashboard.period', 'all'),
  dashboardRange: entry<[string | null, string | null]>('dashboard.range', [null, null]),
  dashboardKpiView: entry<'value' | 'trend'>('dashboard.kpiView', 'value'),
  dashboardTagGroup: entry('dashboard.tagGroup', 'all'),
  /** Absent: two new samples, the second in perfect mode; built by the comparison (ids are random). */
  compareSamples: entry<unknown[] | null>('compare.samples', null),
  journalAccounts: entry<string[]>('journal.accounts', []),
  journalAssets: entry<string[]>('journal.assets', []),
  notebookSelected: entry<string | null>('notebook.selected', null),
} as const;

/** Legacy preferences, removed at start; "tavlo.iconStyle" is never restored from the database. */
export const legacyPrefNames = { iconStyle: 'iconStyle', shortcutIconStyle: 'shortcutIconStyle' } as const;

/** Demo markers in local storage; not preferences, never mirrored. */
export const DEMO_FLAG_KEY = 'tavloDemo';
export const DEMO_PARKED_PREFS_KEY = 'tavloRealPrefs';
