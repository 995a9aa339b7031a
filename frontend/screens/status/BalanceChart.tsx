import { LineChart } from '@mantine/charts';
import '@mantine/charts/styles.css';
import { useMemo } from 'react';
import type { BalancePoint } from '../../data/rules/types';
import { formatMoney } from '../../data/stats/format';
import { dayMonth } from './dayTexts';

const GOLD = '#c9a84d';
const balanceSeries = { name: 'balance', label: 'Saldo', color: GOLD };
const thresholdSeries = { name: 'threshold', label: 'Umbral', color: 'red.6', strokeDasharray: '4 4' };
// Whole dollars on the axis keep its ticks inside their 70 pixels; the tooltip keeps the cents.
const yAxis = {
  width: 70,
  domain: ['auto', 'auto'] as [string, string],
  tickFormatter: (value: number) => formatMoney(value, 0),
};

/** The balance at the close of each trading day, with the drawdown threshold when there is one. */
export function BalanceChart({ history, withThreshold }: { history: readonly BalancePoint[]; withThreshold: boolean }) {
  const data = useMemo(() => history.map((point) => ({ ...point, day: dayMonth(point.day) })), [history]);
  return (
    <LineChart
      h={110}
      data={data}
      dataKey="day"
      series={withThreshold ? [balanceSeries, thresholdSeries] : [balanceSeries]}
      curveType="linear"
      withDots={false}
      gridAxis="none"
      withXAxis={false}
      yAxisProps={yAxis}
      valueFormatter={formatMoney}
    />
  );
}
