import { RuleAmountInput } from './RuleAmountInput';
import type { RulesForm } from './rulesForm';
import { Section } from './Section';

interface Props {
  form: RulesForm;
  onChange: (form: RulesForm) => void;
}

export function InactivitySection({ form, onChange }: Props) {
  return (
    <Section title="Inactividad">
      <RuleAmountInput
        form={form}
        rule="inactivityTrades"
        label="Mínimo de trades"
        placeholder="Ej.: 2"
        min={1}
        allowDecimal={false}
        onChange={onChange}
      />
      <RuleAmountInput
        form={form}
        rule="inactivityDays"
        label="Cada (días)"
        placeholder="Ej.: 30"
        min={1}
        allowDecimal={false}
        onChange={onChange}
      />
      <RuleAmountInput
        form={form}
        rule="inactivityMinResult"
        label="Resultado mínimo por trade $"
        placeholder="Vacío = cualquier resultado"
        onChange={onChange}
      />
    </Section>
  );
}
