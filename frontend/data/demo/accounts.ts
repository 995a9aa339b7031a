export type DemoAccountKind = 'funded' | 'evaluation';

export interface DemoAccount {
  key: string;
  name: string;
  displayName: string;
  kind: DemoAccountKind;
  size: number;
  /** Index among the history's weekdays of the account's first trading day. */
  firstDay: number;
  /** MNQ contracts per trade, lowest and highest; MES trades take half. */
  contracts: { lowest: number; highest: number };
  /** Drawdown below the peak at which a losing trade is not taken. */
  lossGuard: number;
}

export const DEMO_CONNECTION = 'Demo';

// Same rule as the account key of the imported files: connection "/" account, in lower case.
const demoKey = (name: string) => `${DEMO_CONNECTION}/${name}`.toLowerCase();

const account = (
  name: string,
  displayName: string,
  kind: DemoAccountKind,
  size: number,
  firstDay: number,
  lowest: number,
  highest: number,
  lossGuard: number,
): DemoAccount => ({
  key: demoKey(name),
  name,
  displayName,
  kind,
  size,
  firstDay,
  contracts: { lowest, highest },
  lossGuard,
});

export const demoAccounts: readonly DemoAccount[] = [
  account('PA-100K-01', 'Fondeada 100K', 'funded', 100_000, 0, 2, 4, 2_000),
  account('PA-50K-02', 'Fondeada 50K', 'funded', 50_000, 60, 1, 2, 1_600),
  account('EVAL-50K-03', 'Evaluación 50K', 'evaluation', 50_000, 80, 2, 3, 1_300),
];

export const demoSetups: readonly string[] = ['Ruptura de rango', 'Pullback a VWAP', 'Rechazo en VAH', 'Rebote en VAL'];

export type DemoPhaseName = 'good' | 'slump' | 'recovery' | 'strong';

export interface DemoPhase {
  name: DemoPhaseName;
  /** The phase applies while the fraction of the history elapsed is below this. */
  below: number;
  winProbability: number;
  rewardRisk: number;
  trades: { lowest: number; highest: number };
  tradedDayProbability: number;
}

const phase = (
  name: DemoPhaseName,
  below: number,
  winProbability: number,
  rewardRisk: number,
  lowest: number,
  highest: number,
  tradedDayProbability: number,
): DemoPhase => ({ name, below, winProbability, rewardRisk, trades: { lowest, highest }, tradedDayProbability });

export const demoPhases: readonly DemoPhase[] = [
  phase('good', 0.36, 0.56, 1.6, 2, 4, 0.84),
  phase('slump', 0.56, 0.37, 1.2, 3, 7, 0.95),
  phase('recovery', 0.7, 0.52, 1.5, 2, 3, 0.8),
  phase('strong', 1.01, 0.6, 1.8, 2, 4, 0.82),
];

export function phaseAt(fraction: number): DemoPhase {
  return demoPhases.find((p) => fraction < p.below)!;
}
