import { Group, Stack, Switch, Text, Tooltip } from '@mantine/core';
import type { ReactNode } from 'react';
import { useAccountStatuses } from '../../data/rules/useAccountStatuses';
import { setWithoutMistakes } from '../../data/stats/perfectMode';
import { useWithoutMistakes } from '../../data/stats/useWithoutMistakes';
import { AccountStatusCard } from './AccountStatusCard';
import { listHelp, perfectSwitchHelp } from './cardTexts';
import { LayoutGrid } from '../../widgets/LayoutGrid';
import { HelpTip } from '../../widgets/HelpTip';

export interface AccountStatusListProps {
  /** Only these accounts, when given and not empty. */
  accountKeys?: readonly string[];
  title?: string;
  withPerfectSwitch?: boolean;
  /** Shown instead when no account qualifies. */
  empty?: ReactNode;
}

/** A status card for every visible account with rules: the dashboard's account-status tab. */
export function AccountStatusList({
  accountKeys,
  title = 'Estado de las cuentas',
  withPerfectSwitch = true,
  empty = null,
}: AccountStatusListProps) {
  const perfect = useWithoutMistakes();
  const statuses = useAccountStatuses(perfect, accountKeys);

  if (statuses.length === 0) return <>{empty}</>;
  return (
    <Stack gap="md">
      <Group justify="space-between">
        <Group gap={6}>
          <Text fw={600}>{title}</Text>
          <HelpTip text={listHelp} />
        </Group>
        {withPerfectSwitch && (
          <Tooltip label={perfectSwitchHelp} w={280} multiline>
            <div>
              <Switch
                color="orange"
                label="Modo perfecto"
                checked={perfect}
                onChange={(event) => setWithoutMistakes(event.currentTarget.checked)}
              />
            </div>
          </Tooltip>
        )}
      </Group>
      <LayoutGrid layout="status">
        {statuses.map(({ account, rules, state }) => (
          <AccountStatusCard key={account.key} account={account} rules={rules} state={state} perfect={perfect} />
        ))}
      </LayoutGrid>
    </Stack>
  );
}
