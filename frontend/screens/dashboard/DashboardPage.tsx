import { Badge, Stack, Tabs, Title } from '@mantine/core';
import { IconArrowsLeftRight, IconLayoutDashboard, IconShield } from '@tabler/icons-react';
import { prefNames, type Entry } from '../../data/db/keys';
import { usePref } from '../../data/db/prefStore';
import { AccountStatusList } from '../status/AccountStatusList';
import { useMilestoneCount } from '../status/useMilestones';
import { DashboardSummary } from './DashboardSummary';
import { useHeldCaches } from './memoLast';
import { NoRulesCard } from './NoRulesCard';
import { CompareSamples } from './compare/CompareSamples';
import { ToolbarSlot } from './toolbar';

type DashboardTab = 'summary' | 'accounts' | 'compare';

/** The first view: the summary of the filtered trades, the accounts' status and the comparison of samples. */
export function DashboardPage() {
  const milestones = useMilestoneCount();
  const [tab, setTab] = usePref(prefNames.dashboardTab as Entry<DashboardTab>);
  useHeldCaches();
  return (
    <Stack gap="md">
      <Title order={2}>Dashboard</Title>
      <Tabs value={tab} onChange={(next) => next && setTab(next as DashboardTab)} keepMounted={false}>
        <Tabs.List mb="md" style={{ flexWrap: 'nowrap' }}>
          <Tabs.Tab value="summary" leftSection={<IconLayoutDashboard size={16} />}>
            Resumen
          </Tabs.Tab>
          <Tabs.Tab
            value="accounts"
            leftSection={<IconShield size={16} />}
            rightSection={
              milestones > 0 ? (
                <Badge size="xs" circle color="teal">
                  {milestones}
                </Badge>
              ) : null
            }
          >
            Estado de cuentas
          </Tabs.Tab>
          <Tabs.Tab value="compare" leftSection={<IconArrowsLeftRight size={16} />}>
            Comparar
          </Tabs.Tab>
          <ToolbarSlot />
        </Tabs.List>
        <Tabs.Panel value="summary">
          <DashboardSummary />
        </Tabs.Panel>
        <Tabs.Panel value="accounts">
          <AccountStatusList empty={<NoRulesCard />} />
        </Tabs.Panel>
        <Tabs.Panel value="compare">
          <CompareSamples />
        </Tabs.Panel>
      </Tabs>
    </Stack>
  );
}
