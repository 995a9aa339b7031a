// The frame around the views: navigation bar, title bar, update banner and the shell-wide effects.
import { AppShell as Layout, Center, Loader } from '@mantine/core';
import { isDemo } from '../data/db/db';
import { prefNames } from '../data/db/keys';
import { usePref } from '../data/db/prefs';
import { useTavlo } from '../data/tavlo';
import { isDesktop } from '../host/bridge';
import { MainArea } from './MainArea';
import { NavBar } from './NavBar';
import { useView } from './navigation';
import {
  DemoBadge,
  DemoDialog,
  TitleBar,
  UpdateBanner,
  useIconCleanup,
  useMilestoneCount,
  useMistakeMigration,
} from './slots';
import { useAccountsFirst } from './useAccountsFirst';
import { useBackupCheck } from './useBackupCheck';
import { useLinkInterception } from './useLinkInterception';
import { ViewBoundary } from './ViewBoundary';
import { viewPages } from './views';

export function AppShell() {
  const { ready, folder, trades } = useTavlo();
  const { view, seq } = useView();
  const { sidebarCollapsed } = prefNames;
  const [collapsed, setCollapsed] = usePref(sidebarCollapsed.key, sidebarCollapsed.fallback);
  const milestones = useMilestoneCount();

  useIconCleanup(isDesktop);
  useMistakeMigration();
  useLinkInterception(isDesktop);
  useAccountsFirst(isDesktop, ready, folder);
  useBackupCheck(isDesktop && ready && !isDemo);

  if (!ready) {
    return (
      <Center h="100vh" data-testid="shell-loading">
        <Loader />
      </Center>
    );
  }

  const openTrades = trades.filter((trade) => trade.status === 'open').length;
  const Page = viewPages[view];
  return (
    <Layout
      navbar={{ width: collapsed ? 68 : 232, breakpoint: 0 }}
      padding="lg"
      transitionDuration={150}
      data-testid="app-shell"
    >
      {isDesktop && <TitleBar />}
      <NavBar
        view={view}
        collapsed={collapsed}
        onToggle={() => setCollapsed((value) => !value)}
        counts={{ openTrades, milestones }}
        isDesktop={isDesktop}
      />
      <MainArea isDesktop={isDesktop} view={view}>
        {isDesktop && <UpdateBanner />}
        <ViewBoundary view={view} navigationSeq={seq}>
          <Page />
        </ViewBoundary>
        <DemoBadge />
        <DemoDialog />
      </MainArea>
    </Layout>
  );
}
