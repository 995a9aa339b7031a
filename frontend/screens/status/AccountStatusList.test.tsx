// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Trade } from '../../data/deepcharts/types';
import { JournalContext, type JournalContextValue } from '../../data/journal/useJournal';
import { tradeMistakeKey } from '../../data/journal/refs';
import { localDay } from '../../data/format/localDay';
import { rulesWith, statusAccount } from '../../testing/fixtures/rules';
import type { AccountRules } from '../../data/rules/types';
import { setWithoutMistakes } from '../../data/stats/perfectMode';
import type { Account } from '../../data/tavlo';
import { TavloContext, type TavloContextValue } from '../../data/tavlo/tavloContext';
import { AccountStatusList } from './AccountStatusList';
import { stubLayout } from '../../testing/jsdomLayout';
import { useMilestoneCount } from './useMilestones';

let sequence = 0;
function closedTrade(account: string, day: string, netPnl: number): Trade {
  sequence += 1;
  return {
    id: `${account}|MNQ|${sequence}`,
    account,
    day,
    status: 'closed',
    entryTime: sequence,
    exitTime: sequence + 1,
    netPnl,
    qty: 1,
    mfeUsd: null,
  } as Trade;
}

interface Data {
  accounts: Partial<Account>[];
  trades: Trade[];
  mistakes?: JournalContextValue['mistakes'];
}

function Count() {
  return <output aria-label="avisos">{useMilestoneCount()}</output>;
}

function tree({ accounts, trades, mistakes = new Map() }: Data, children: ReactNode) {
  const tavlo = { accounts, trades } as unknown as TavloContextValue;
  const journal = { mistakes } as unknown as JournalContextValue;
  return (
    <MantineProvider>
      <TavloContext.Provider value={tavlo}>
        <JournalContext.Provider value={journal}>
          <Count />
          {children}
        </JournalContext.Provider>
      </TavloContext.Provider>
    </MantineProvider>
  );
}

const card = (label: string) => screen.getByText(label).closest<HTMLElement>('.mantine-Card-root')!;
const count = () => screen.getByLabelText('avisos').textContent;

describe('AccountStatusList', () => {
  beforeAll(() => {
    stubLayout();
    // jsdom lays nothing out, so the chart measures 0 wide and says so on every render.
    const warn = console.warn.bind(console);
    vi.spyOn(console, 'warn').mockImplementation((...args: unknown[]) => {
      if (!String(args[0]).startsWith('The width(0)')) warn(...args);
    });
  });
  beforeEach(() => localStorage.clear());
  afterEach(() => {
    cleanup();
    setWithoutMistakes(false);
  });

  // An evaluation half way to its target, whose marked mistake would have passed it; a funded account past its
  // buffer with its first payout ready; a hidden and a merged account that would have notices; one without rules.
  const evalTrade = closedTrade('r/eval-1', '2024-03-01', 1000);
  const data: Data = {
    accounts: [
      statusAccount('r/eval-1', { label: 'Eval 1', rules: rulesWith({ profitTarget: 3000, maxDrawdown: 2000 }) }),
      statusAccount(
        'r/funded-1',
        {
          label: 'Fondeada 1',
          commission_rt: null,
          rules: rulesWith({ profitTarget: 3000, maxDrawdown: 2000, payoutCaps: [1000] }),
        },
        'funded',
      ),
      statusAccount('r/hidden-1', { label: 'Oculta', hidden: 1, rules: rulesWith({ profitTarget: 100 }) }),
      statusAccount('r/merged-1', { label: 'Unida', merged_into: 'r/eval-1', rules: rulesWith({ profitTarget: 100 }) }),
      statusAccount('r/plain-1', { label: 'Sin reglas' }),
    ],
    trades: [
      evalTrade,
      closedTrade('r/funded-1', '2024-03-01', 2500),
      closedTrade('r/funded-1', '2024-03-04', 2000),
      closedTrade('r/hidden-1', '2024-03-01', 500),
    ],
    mistakes: new Map([
      [tradeMistakeKey(evalTrade.id), { day: '2024-03-01', account: 'r/eval-1', trade: null, ideal_pnl: 3500 }],
    ]),
  };

  it('shows a card for each visible account with rules, with its bar, warnings and rule lines', () => {
    render(tree(data, <AccountStatusList />));
    expect(screen.getByText('Estado de las cuentas')).toBeTruthy();
    expect(screen.queryByText('Oculta')).toBeNull();
    expect(screen.queryByText('Unida')).toBeNull();
    expect(screen.queryByText('Sin reglas')).toBeNull();

    const evaluation = within(card('Eval 1'));
    expect(evaluation.getByText('$51.000,00')).toBeTruthy();
    expect(evaluation.getByText('+$1000,00')).toBeTruthy();
    expect(evaluation.getByText('60 %')).toBeTruthy();
    expect(evaluation.getByText('Umbral $48.000,00')).toBeTruthy();
    expect(evaluation.getByText('Objetivo $53.000,00')).toBeTruthy();
    expect(evaluation.getByText('$3000,00').textContent).toBe('$3000,00');
    expect(evaluation.queryByText(/no tiene comisión configurada/)).toBeNull();
    // One trading day: no chart.
    expect(card('Eval 1').querySelector('.recharts-responsive-container')).toBeNull();

    const funded = within(card('Fondeada 1'));
    expect(funded.getByText('Fondeada')).toBeTruthy();
    expect(funded.getByText('Fijo')).toBeTruthy();
    expect(funded.getByText('Colchón $53.000,00')).toBeTruthy();
    expect(funded.getByText('Payout 1: $54.000,00')).toBeTruthy();
    expect(funded.getByText('Puedes pedir $1000,00')).toBeTruthy();
    expect(funded.getByText(/no tiene comisión configurada/).textContent).toContain(
      '(o en Cuentas, columna "Comisión").',
    );
    expect(card('Fondeada 1').querySelector('.recharts-responsive-container')).not.toBeNull();
  });

  it('closes a notice on every card and in the count, and remembers it', () => {
    render(
      tree(
        data,
        <>
          <AccountStatusList />
          <AccountStatusList title="Otra lista" withPerfectSwitch={false} />
        </>,
      ),
    );
    expect(count()).toBe('2');
    expect(screen.getAllByText('Fondeada 1: ya puedes pedir el payout 1')).toHaveLength(2);
    expect(screen.getAllByText('Fondeada 1: has llegado al colchón')).toHaveLength(2);
    expect(screen.queryByText(/Eval 1: has llegado/)).toBeNull();

    const notice = screen
      .getAllByText('Fondeada 1: ya puedes pedir el payout 1')[0]!
      .closest<HTMLElement>('.mantine-Alert-root')!;
    fireEvent.click(within(notice).getByRole('button', { name: 'Entendido' }));
    expect(screen.queryByText('Fondeada 1: ya puedes pedir el payout 1')).toBeNull();
    expect(screen.getAllByText('Fondeada 1: has llegado al colchón')).toHaveLength(2);
    expect(count()).toBe('1');
    expect(localStorage.getItem('tavlo.accounts.seenMilestones')).toBe('["r/funded-1:payout1"]');
    expect(screen.getAllByRole('switch')).toHaveLength(1);
  });

  it('reaching the buffer again after a recorded payout is a new notice', () => {
    const funded = (payouts: AccountRules['payouts']) =>
      statusAccount(
        'r/funded-2',
        { label: 'Fondeada 2', rules: rulesWith({ profitTarget: 3000, payoutCaps: [1000], payouts }) },
        'funded',
      );
    const trades = [closedTrade('r/funded-2', '2024-03-01', 4500)];
    const { rerender } = render(tree({ accounts: [funded([])], trades }, <AccountStatusList />));
    const buffer = screen.getByText('Fondeada 2: has llegado al colchón').closest<HTMLElement>('.mantine-Alert-root')!;
    fireEvent.click(within(buffer).getByRole('button', { name: 'Entendido' }));
    expect(screen.queryByText('Fondeada 2: has llegado al colchón')).toBeNull();
    expect(count()).toBe('1');

    const paid = funded([{ date: '2024-03-02', amount: 1000 }]);
    const more = [...trades, closedTrade('r/funded-2', '2024-03-05', 1000)];
    rerender(tree({ accounts: [paid], trades: more }, <AccountStatusList />));
    expect(screen.getByText('Fondeada 2: has llegado al colchón')).toBeTruthy();
    expect(screen.getByText('Fondeada 2: ya puedes pedir el payout 2')).toBeTruthy();
    expect(count()).toBe('2');
  });

  it('perfect mode changes the figures but not the notices', () => {
    render(tree(data, <AccountStatusList />));
    const notices = count();
    act(() => fireEvent.click(screen.getByRole('switch', { name: 'Modo perfecto' })));
    expect(localStorage.getItem('tavlo.withoutMistakes')).toBe('true');
    const evaluation = within(card('Eval 1'));
    expect(evaluation.getByText('$53.500,00')).toBeTruthy();
    expect(evaluation.getByText('modo perfecto')).toBeTruthy();
    expect(evaluation.getByText('Conseguido')).toBeTruthy();
    expect(screen.queryByText(/Eval 1: has llegado/)).toBeNull();
    expect(count()).toBe(notices);
  });

  it("counts today's loss against the daily limit", () => {
    const today = localDay();
    const trades = [closedTrade('r/day-1', today, -400)];
    const accounts = [statusAccount('r/day-1', { label: 'Diaria', rules: rulesWith({ dailyLossLimit: 500 }) })];
    render(tree({ accounts, trades }, <AccountStatusList />));
    expect(screen.getByText('-$400,00', { selector: 'span' }).closest('p')?.textContent).toBe(
      '-$400,00 · límite -$500,00 · te quedan $100,00',
    );
    expect(screen.queryByRole('progressbar')).toBeNull();
  });

  it('shows only the empty content without an account with rules, and counts nothing', () => {
    const accounts = [
      data.accounts[2]!,
      data.accounts[4]!,
      statusAccount('r/cost', { rules: rulesWith({ cost: 100, payoutMin: 500 }) }),
    ];
    render(tree({ accounts, trades: data.trades }, <AccountStatusList empty={<p>Aún no has puesto reglas</p>} />));
    expect(screen.getByText('Aún no has puesto reglas')).toBeTruthy();
    expect(screen.queryByText('Estado de las cuentas')).toBeNull();
    expect(count()).toBe('0');
  });

  it('limits the list to the accounts asked for', () => {
    render(tree(data, <AccountStatusList accountKeys={['r/funded-1', 'r/hidden-1']} />));
    expect(screen.queryByText('Eval 1')).toBeNull();
    expect(screen.getByText('Fondeada 1')).toBeTruthy();
  });
});
