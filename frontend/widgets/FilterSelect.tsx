import {
  Badge,
  CloseButton,
  Combobox,
  Group,
  InputBase,
  ScrollArea,
  Text,
  useCombobox,
  type MantineSize,
  type MantineStyleProp,
} from '@mantine/core';
import { IconCheck } from '@tabler/icons-react';
import { Fragment, useMemo, useState, type ReactNode } from 'react';
import { keepPresent } from '../data/list/keepPresent';
import {
  allOptions,
  SEARCH_THRESHOLD,
  searchSections,
  toggleValue,
  toSections,
  type FilterData,
} from './filterOptions';

export interface FilterSelectProps {
  data: FilterData;
  value: string[];
  onChange: (value: string[]) => void;
  placeholder: string;
  label?: ReactNode;
  w?: number | string;
  miw?: number | string;
  size?: MantineSize;
  style?: MantineStyleProp;
  leftSection?: ReactNode;
  /** Shown under the options inside the open list. */
  footer?: ReactNode;
}

const CHECK_SIZE = 14;
const ellipsis = { overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' } as const;

/** A searchable multiple-choice filter: shows the first pick and how many more; picks toggle and the list stays open. */
export function FilterSelect({
  data,
  value,
  onChange,
  placeholder,
  label,
  w,
  miw,
  size,
  style,
  leftSection,
  footer,
}: FilterSelectProps) {
  const [search, setSearch] = useState('');
  const combobox = useCombobox({
    onDropdownClose: () => {
      combobox.resetSelectedOption();
      setSearch('');
    },
  });

  const sections = useMemo(() => toSections(data), [data]);
  const options = useMemo(() => allOptions(sections), [sections]);
  const labels = useMemo(() => new Map(options.map((o) => [o.value, o.label])), [options]);
  const offered = useMemo(() => new Set(labels.keys()), [labels]);
  const chosen = keepPresent(value, [...offered]);
  const chosenSet = new Set(chosen);
  const chosenLabels = chosen.map((v) => labels.get(v) ?? v);
  const shown = searchSections(sections, search);

  const pick = (picked: string) => onChange(toggleValue(value, picked, offered));

  const rightSection =
    chosen.length > 0 ? (
      <CloseButton
        size="sm"
        aria-label="Quitar filtro"
        onMouseDown={(event) => event.preventDefault()}
        onClick={(event) => {
          event.stopPropagation();
          onChange([]);
        }}
      />
    ) : (
      <Combobox.Chevron />
    );

  return (
    <Combobox store={combobox} onOptionSubmit={pick} size={size} width="target" withinPortal zIndex={400}>
      <Combobox.Target>
        <InputBase
          component="button"
          type="button"
          pointer
          label={label}
          w={w}
          miw={miw}
          size={size}
          style={style}
          leftSection={leftSection}
          rightSection={rightSection}
          rightSectionPointerEvents={chosen.length > 0 ? 'all' : 'none'}
          title={chosenLabels.join(', ') || undefined}
          onClick={() => combobox.toggleDropdown()}
        >
          {chosen.length > 0 ? (
            <Group gap={6} wrap="nowrap">
              <Text span size="sm" style={ellipsis}>
                {chosenLabels[0]}
              </Text>
              {chosen.length > 1 && (
                <Badge size="xs" variant="light" style={{ flexShrink: 0 }}>
                  +{chosen.length - 1}
                </Badge>
              )}
            </Group>
          ) : (
            <Text span size="sm" c="dimmed" style={ellipsis}>
              {placeholder}
            </Text>
          )}
        </InputBase>
      </Combobox.Target>

      <Combobox.Dropdown miw={220}>
        {options.length > SEARCH_THRESHOLD && (
          <Combobox.Search
            value={search}
            onChange={(event) => setSearch(event.currentTarget.value)}
            placeholder="Buscar…"
          />
        )}
        <Combobox.Options>
          <ScrollArea.Autosize mah={320} type="auto">
            {shown.length === 0 && <Combobox.Empty>Nada que coincida</Combobox.Empty>}
            {shown.map((section) => {
              const items = section.items.map((option) => (
                <Combobox.Option value={option.value} key={option.value} active={chosenSet.has(option.value)}>
                  <Group gap={8} wrap="nowrap">
                    {chosenSet.has(option.value) ? (
                      <IconCheck size={CHECK_SIZE} style={{ flexShrink: 0 }} />
                    ) : (
                      <span style={{ width: CHECK_SIZE, flexShrink: 0 }} />
                    )}
                    <Text span size="sm" style={ellipsis}>
                      {option.label}
                    </Text>
                  </Group>
                </Combobox.Option>
              ));
              return section.title === null ? (
                <Fragment key="plain">{items}</Fragment>
              ) : (
                <Combobox.Group label={section.title} key={`group:${section.title}`}>
                  {items}
                </Combobox.Group>
              );
            })}
          </ScrollArea.Autosize>
        </Combobox.Options>
        {footer && <Combobox.Footer>{footer}</Combobox.Footer>}
      </Combobox.Dropdown>
    </Combobox>
  );
}
