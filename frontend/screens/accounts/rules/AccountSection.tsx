import { Select } from '@mantine/core';
import type { DrawdownType } from '../../../data/rules/types';
import { AmountInput } from '../AmountInput';
import { DayInput } from './DayInput';
import { drawdownTypeLabels } from './labels';
import { isFundedLike, startBalanceHint, trailLockHint, withRule, type RulesForm } from './rulesForm';
import { Section } from './Section';

const drawdownTypes = Object.entries(drawdownTypeLabels).map(([value, label]) => ({ value, label }));

interface Props {
  form: RulesForm;
  size: number | null;
  onChange: (form: RulesForm) => void;
}

export function AccountSection({ form, size, onChange }: Props) {
  const { rules } = form;
  const fundedLike = isFundedLike(form.kind);
  return (
    <Section title="Cuenta y drawdown">
      <AmountInput
        label="Saldo inicial $"
        description={startBalanceHint(size)}
        min={0}
        value={rules.startBalance}
        onAmount={(amount) => onChange(withRule(form, 'startBalance', amount))}
      />
      <DayInput
        label="Contar desde"
        description="Si la cuenta se reinició o empezó en una fecha"
        clearable
        value={rules.startDate}
        onDay={(day) => onChange(withRule(form, 'startDate', day))}
      />
      <AmountInput
        label={fundedLike ? 'Colchón para cobrar (buffer) $' : 'Objetivo de beneficio $'}
        description={
          fundedLike
            ? 'Lo que tienes que ganar por encima del inicial antes de poder cobrar'
            : 'Por encima del saldo inicial, para pasar la evaluación'
        }
        min={0}
        value={rules.profitTarget}
        onAmount={(amount) => onChange(withRule(form, 'profitTarget', amount))}
      />
      <AmountInput
        label="Drawdown máximo $"
        min={0}
        value={rules.maxDrawdown}
        onAmount={(amount) => onChange(withRule(form, 'maxDrawdown', amount))}
      />
      <Select
        label="Tipo de drawdown"
        data={drawdownTypes}
        allowDeselect={false}
        value={rules.drawdownType}
        onChange={(type) => type && onChange(withRule(form, 'drawdownType', type as DrawdownType))}
      />
      <AmountInput
        label="El trailing se para en el saldo de $"
        description={trailLockHint(rules.startBalance, size)}
        disabled={rules.drawdownType === 'static'}
        value={rules.trailLockAt}
        onAmount={(amount) => onChange(withRule(form, 'trailLockAt', amount))}
      />
    </Section>
  );
}
