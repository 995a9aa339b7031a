// The frame around the views: navigation bar, title bar, update banner and the shell-wide effects.
import { AppShell as Layout, Center, Loader, Progress, Stack, Text } from '@mantine/core';
import { Suspense } from 'react';
import { isDemo } from '../data/db/db';
import { prefNames } from '../data/db/keys';
import { usePref } from '../data/db/prefStore';
import { useTavlo } from '../data/tavlo';
import type { ImportProgress } from '../data/tavlo/tavloStore';
import { formatNumber } from '../data/stats/format';
import { getHost } from '../host/host';
import { MainArea } from './MainArea';
import { NavBar } from './NavBar';
import { useView } from '../navigation/navigation';
import { DemoBadge } from './demo/DemoBadge';
import { DemoDialog } from './demo/DemoDialog';
import { TitleBar } from './titlebar/TitleBar';
import { useIconCleanup } from './titlebar/useIconCleanup';
import { UpdateBanner } from './update/UpdateBanner';
import { useMistakeMigration } from '../journal/useMistakeMigration';
import { useMilestoneCount } from '../screens/status/useMilestones';
import { useAccountsFirst } from './useAccountsFirst';
import { useBackupCheck } from './useBackupCheck';
import { useLinkInterception } from './useLinkInterception';
import { ViewBoundary } from './ViewBoundary';
import { viewPages } from './views';

export function AppShell() {
  const isDesktop = getHost().capabilities.desktop;
  const { ready, folder, trades, importProgress } = useTavlo();
  const { view, seq } = useView();
  const { sidebarCollapsed } = prefNames;
  const [collapsed, setCollapsed] = usePref(sidebarCollapsed);
  const milestones = useMilestoneCount();

  useIconCleanup(isDesktop);
  useMistakeMigration();
  useLinkInterception(isDesktop);
  useAccountsFirst(isDesktop, ready, folder);
  useBackupCheck(isDesktop && ready && !isDemo);

  const openTrades = trades.filter((trade) => trade.status === 'open').length;
  const Page = viewPages[view];
  // The frame paints at once; until the first load ends it holds a progress notice instead of the view.
  return (
    <Layout
      navbar={{ width: collapsed ? 68 : 232, breakpoint: 0 }}
      padding="lg"
      transitionDuration={150}
      data-testid={ready ? 'app-shell' : 'shell-loading'}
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
        {ready ? (
          <ViewBoundary view={view} navigationSeq={seq}>
            <Suspense fallback={<PageLoading />}>
              <Page />
            </Suspense>
          </ViewBoundary>
        ) : (
          <ImportNotice progress={importProgress} />
        )}
        <DemoBadge />
        <DemoDialog />
      </MainArea>
    </Layout>
  );
}

function PageLoading() {
  return (
    <Center h="60vh" data-testid="page-loading">
      <Loader />
    </Center>
  );
}

// A bar that moves only when the count does: a spinning loader keeps the web view repainting, and the host's file
// replies wait behind those frames.
function ImportNotice({ progress }: { progress: ImportProgress | null }) {
  const value = progress && progress.total > 0 ? (progress.done * 100) / progress.total : 0;
  return (
    <Center h="60vh" data-testid="page-loading">
      <Stack align="center" gap="sm" w={320}>
        <Text size="sm" c="dimmed">
          Importando tus operaciones…
        </Text>
        <Progress value={value} w="100%" transitionDuration={0} aria-label="Importación" />
        {progress && (
          <Text size="xs" c="dimmed">
            {formatNumber(progress.done)} de {formatNumber(progress.total)} archivos
          </Text>
        )}
      </Stack>
    </Center>
  );
}
