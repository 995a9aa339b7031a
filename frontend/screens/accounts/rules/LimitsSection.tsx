import { Text } from '@mantine/core';
import { AmountInput } from '../AmountInput';
import { RuleAmountInput } from './RuleAmountInput';
import type { RulesForm } from './rulesForm';
import { Section } from './Section';

interface Props {
  form: RulesForm;
  onChange: (form: RulesForm) => void;
}

export function LimitsSection({ form, onChange }: Props) {
  const { rules } = form;
  const intradayNote = rules.drawdownType === 'intraday' && (
    <Text size="sm" c="dimmed">
      El trailing intradía usa el máximo beneficio abierto de cada trade (MFE) cuando DeepCharts lo da; si no, el saldo
      tras cada trade.
    </Text>
  );
  return (
    <Section title="Límites y costes" note={intradayNote}>
      <RuleAmountInput form={form} rule="dailyLossLimit" label="Pérdida diaria máxima $" min={0} onChange={onChange} />
      <AmountInput
        label="Comisión $ por contrato (ida y vuelta)"
        description="Se descuenta de cada trade. Ej.: 1,10"
        min={0}
        step={0.1}
        decimalScale={2}
        thousandSeparator={false}
        value={form.commission}
        onAmount={(commission) => onChange({ ...form, commission })}
      />
      <RuleAmountInput
        form={form}
        rule="maxContracts"
        label="Contratos máximos"
        min={1}
        allowDecimal={false}
        thousandSeparator={false}
        onChange={onChange}
      />
      <RuleAmountInput
        form={form}
        rule="cost"
        label="Coste de la cuenta $"
        description="Lo que pagaste (evaluación, activación, reseteos), para compararlo con lo cobrado"
        min={0}
        onChange={onChange}
      />
    </Section>
  );
}
