import type { AccountRules } from '../../../data/rules/types';
import { AmountInput, type AmountInputProps } from '../AmountInput';
import { withRule, type RulesForm } from './rulesForm';

/** The rules held as one amount, or none. */
type AmountRule = { [K in keyof AccountRules]: AccountRules[K] extends number | null ? K : never }[keyof AccountRules];

interface RuleAmountInputProps extends Omit<AmountInputProps, 'value' | 'onAmount' | 'form' | 'onChange'> {
  form: RulesForm;
  rule: AmountRule;
  onChange: (form: RulesForm) => void;
}

/** An amount field that shows one rule of the form and writes the typed amount back into it. */
export function RuleAmountInput({ form, rule, onChange, ...props }: RuleAmountInputProps) {
  return (
    <AmountInput {...props} value={form.rules[rule]} onAmount={(amount) => onChange(withRule(form, rule, amount))} />
  );
}
