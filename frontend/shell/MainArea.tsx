import { AppShell as Layout, Box } from '@mantine/core';
import type { ReactNode } from 'react';
import type { ViewId } from '../navigation/navigation';
import { TITLE_BAR_HEIGHT } from '../widgets/titleBarHeight';

/** On the desktop only the content scrolls, below the title bar; in a browser the page scrolls as a whole. */
export function MainArea({ isDesktop, view, children }: { isDesktop: boolean; view: ViewId; children: ReactNode }) {
  if (!isDesktop) {
    return (
      <Layout.Main data-testid="main-area" data-view={view}>
        {children}
      </Layout.Main>
    );
  }
  return (
    <Layout.Main
      data-testid="main-area"
      data-view={view}
      pt={TITLE_BAR_HEIGHT}
      pb={0}
      pr={0}
      h="100dvh"
      style={{ overflow: 'hidden' }}
    >
      <MainScroll>{children}</MainScroll>
    </Layout.Main>
  );
}

export function MainScroll({ children }: { children: ReactNode }) {
  return (
    <Box h={`calc(100vh - ${TITLE_BAR_HEIGHT}px)`} pt={12} pr="lg" pb="lg" style={{ overflowY: 'auto' }}>
      {children}
    </Box>
  );
}
