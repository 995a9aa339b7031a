import { AmountInput } from '../AmountInput';
import { withRule, type RulesForm } from './rulesForm';
import { Section } from './Section';

interface Props {
  form: RulesForm;
  onChange: (form: RulesForm) => void;
}

export function InactivitySection({ form, onChange }: Props) {
  const { rules } = form;
  return (
    <Section title="Inactividad">
      <AmountInput
        label="Mínimo de trades"
        placeholder="Ej.: 2"
        min={1}
        allowDecimal={false}
        value={rules.inactivityTrades}
        onAmount={(amount) => onChange(withRule(form, 'inactivityTrades', amount))}
      />
      <AmountInput
        label="Cada (días)"
        placeholder="Ej.: 30"
        min={1}
        allowDecimal={false}
        value={rules.inactivityDays}
        onAmount={(amount) => onChange(withRule(form, 'inactivityDays', amount))}
      />
      <AmountInput
        label="Resultado mínimo por trade $"
        placeholder="Vacío = cualquier resultado"
        value={rules.inactivityMinResult}
        onAmount={(amount) => onChange(withRule(form, 'inactivityMinResult', amount))}
      />
    </Section>
  );
}
