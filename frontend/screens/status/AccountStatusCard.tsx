import { Alert, Badge, Card, Group, Stack, Text } from '@mantine/core';
import { IconAlertTriangle } from '@tabler/icons-react';
import { useMemo, useState } from 'react';
import type { StatusAccount } from '../../data/rules/accountStatuses';
import type { AccountRules, AccountState } from '../../data/rules/types';
import { formatMoney, pnlColor } from '../../data/stats/format';
import { localDay } from '../../data/format/localDay';
import { AccountCard } from '../share/AccountCard';
import type { AccountCardData } from '../share/cardTypes';
import { ShareButton } from '../share/ShareButton';
import { ShareDialog } from '../share/ShareDialog';
import { accountCardData } from './accountCardData';
import { BalanceChart } from './BalanceChart';
import { cardFigures } from './cardFigures';
import { balanceHelp, breachWarning, cardBadges, missingCommissionWarning, type Badge as BadgeSpec } from './cardTexts';
import { HelpTip } from '../../widgets/HelpTip';
import { MilestoneNotices } from './MilestoneNotices';
import { StatusBar } from './StatusBar';
import { StatusRow } from './StatusRow';
import { statusRows } from './statusRows';
import { useMilestones } from './useMilestones';

const badgeLook: Record<BadgeSpec['kind'], { variant: string; color?: string }> = {
  account: { variant: 'light' },
  drawdown: { variant: 'outline', color: 'gray' },
  perfect: { variant: 'light', color: 'orange' },
};

export interface AccountStatusCardProps {
  account: StatusAccount;
  rules: AccountRules;
  state: AccountState;
  perfect: boolean;
}

/** One account against its rules. */
export function AccountStatusCard({ account, rules, state, perfect }: AccountStatusCardProps) {
  const figures = useMemo(() => cardFigures(account.kind, rules, state), [account.kind, rules, state]);
  const rows = useMemo(() => statusRows(rules, state, figures), [rules, state, figures]);
  const allMilestones = useMilestones();
  const milestones = useMemo(
    () => allMilestones.filter((m) => m.account === account.key),
    [allMilestones, account.key],
  );
  const [shared, setShared] = useState<AccountCardData | null>(null);

  return (
    <Card withBorder radius="md" padding="md">
      <Stack gap="sm">
        <Group justify="space-between" align="flex-start" wrap="nowrap">
          <Stack gap={6} miw={0}>
            <Group gap={4} wrap="nowrap" miw={0}>
              <Text fw={600} truncate miw={0}>
                {account.label}
              </Text>
              <HelpTip text={balanceHelp(state.start, rules.startDate)} size={13} />
            </Group>
            <Group gap={6}>
              {cardBadges(account.kind, rules, perfect).map((badge) => (
                <Badge key={badge.kind} size="sm" {...badgeLook[badge.kind]}>
                  {badge.label}
                </Badge>
              ))}
            </Group>
          </Stack>
          <Group gap="sm" align="flex-start" wrap="nowrap">
            <ShareButton
              onClick={() => setShared(accountCardData(account.label, account.kind, rules, state, figures, perfect))}
            />
            <Stack gap={0} align="flex-end">
              <Text fw={700} fz={20} className="num">
                {formatMoney(state.balance)}
              </Text>
              <Text size="sm" c={pnlColor(figures.result)} className="num">
                {figures.result >= 0 ? '+' : ''}
                {formatMoney(figures.result)}
              </Text>
            </Stack>
          </Group>
        </Group>

        <MilestoneNotices milestones={milestones} />
        {account.commission_rt == null && (
          <Alert color="yellow" icon={<IconAlertTriangle size={18} />} p="xs">
            {missingCommissionWarning}
          </Alert>
        )}
        {state.breachedOn && (
          <Alert color="red" icon={<IconAlertTriangle size={18} />} p="xs">
            {breachWarning(state.breachedOn)}
          </Alert>
        )}

        {(state.threshold != null || state.target != null) && <StatusBar figures={figures} state={state} />}

        <Stack gap={6}>
          {rows.map((row) => (
            <StatusRow key={row.label} {...row} />
          ))}
        </Stack>

        {state.history.length > 1 && <BalanceChart history={state.history} withThreshold={state.threshold != null} />}
        <ShareDialog
          opened={shared !== null}
          onClose={() => setShared(null)}
          fileName={`tavlo-cuenta-${localDay()}`}
          size={null}
          render={(format) => shared && <AccountCard data={shared} format={format} />}
        />
      </Stack>
    </Card>
  );
}
