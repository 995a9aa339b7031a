import { Button, Card, Group, Stack, Text } from '@mantine/core';
import { IconRestore } from '@tabler/icons-react';
import type { Account } from '../../data/tavlo';

interface Props {
  accounts: Account[];
  onRecover: (account: Account) => void;
}

export function RemovedAccounts({ accounts, onRecover }: Props) {
  if (accounts.length === 0) return null;
  return (
    <Card withBorder padding="md">
      <Text fw={700}>Cuentas quitadas</Text>
      <Text size="xs" c="dimmed" mb="sm">
        Siguen en los archivos de DeepCharts, pero Tavlo no cuenta sus trades. Recupéralas cuando quieras.
      </Text>
      <Stack gap="xs">
        {accounts.map((account) => (
          <Group key={account.key} justify="space-between" wrap="nowrap">
            <div>
              <Text size="sm">{account.label}</Text>
              <Text size="xs" c="dimmed">
                {`${account.key} · ${account.tradeCount} trades`}
              </Text>
            </div>
            <Button
              size="xs"
              variant="light"
              leftSection={<IconRestore size={14} />}
              onClick={() => onRecover(account)}
            >
              Recuperar
            </Button>
          </Group>
        ))}
      </Stack>
    </Card>
  );
}
