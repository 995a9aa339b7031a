// Test helper: the widgets inside the component kit, fixed trading data and a real journal over nodeSql.
import { MantineProvider } from '@mantine/core';
import type { ReactNode } from 'react';
import type { Trade } from '../data/deepcharts/types';
import { JournalProvider } from '../data/journal/JournalProvider';
import type { Account } from '../data/tavlo';
import { TavloContext, type TavloContextValue } from '../data/tavlo/tavloContext';

export const accountLabels: Record<string, string> = {
  'rithmic/acc01': 'Evaluación 50K',
  'rithmic/acc02': 'Fondeada 1',
};

const NO_ACCOUNTS: Account[] = [];

export function Providers({
  trades,
  accounts = NO_ACCOUNTS,
  children,
}: {
  trades: Trade[];
  accounts?: Account[];
  children: ReactNode;
}) {
  const tavlo = {
    trades,
    accounts,
    accountLabel: (key: string) => accountLabels[key] ?? key,
  } as unknown as TavloContextValue;
  return (
    <MantineProvider>
      <TavloContext.Provider value={tavlo}>
        <JournalProvider reportFailure={() => undefined}>{children}</JournalProvider>
      </TavloContext.Provider>
    </MantineProvider>
  );
}
