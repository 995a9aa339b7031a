import { Select } from '@mantine/core';
import type { DrawdownType } from '../../../data/rules/types';
import { RuleAmountInput } from './RuleAmountInput';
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
      <RuleAmountInput
        form={form}
        rule="startBalance"
        label="Saldo inicial $"
        description={startBalanceHint(size)}
        min={0}
        onChange={onChange}
      />
      <DayInput
        label="Contar desde"
        description="Si la cuenta se reinició o empezó en una fecha"
        clearable
        value={rules.startDate}
        onDay={(day) => onChange(withRule(form, 'startDate', day))}
      />
      <RuleAmountInput
        form={form}
        rule="profitTarget"
        label={fundedLike ? 'Colchón para cobrar (buffer) $' : 'Objetivo de beneficio $'}
        description={
          fundedLike
            ? 'Lo que tienes que ganar por encima del inicial antes de poder cobrar'
            : 'Por encima del saldo inicial, para pasar la evaluación'
        }
        min={0}
        onChange={onChange}
      />
      <RuleAmountInput form={form} rule="maxDrawdown" label="Drawdown máximo $" min={0} onChange={onChange} />
      <Select
        label="Tipo de drawdown"
        data={drawdownTypes}
        allowDeselect={false}
        value={rules.drawdownType}
        onChange={(type) => type && onChange(withRule(form, 'drawdownType', type as DrawdownType))}
      />
      <RuleAmountInput
        form={form}
        rule="trailLockAt"
        label="El trailing se para en el saldo de $"
        description={trailLockHint(rules.startBalance, size)}
        disabled={rules.drawdownType === 'static'}
        onChange={onChange}
      />
    </Section>
  );
}
